/*
 * Lets the user pick one record field from a list to sort the current selection by, and records
 * whether the last explicit answer was Cancel. The list is built from a control spec, so its
 * object name and designed row match what scripts replay; its items are the field headings in the
 * given language. params() reads the choice back through a ControlBinding over the dialog's
 * controls. OK, Cancel and a plain Esc set the no-sort flag before closing, and done() stores the
 * controls.
 */
#include "dialogs/sortdialog.h"

#include "binding/controlbinding.h"
#include "dialogs/specwidgets.h"
#include "help.h"
#include "render/qtext.h"
#include "selection/dialogcontrols.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

SortDialog::SortDialog(const Folders& folders, Language language, QWidget* parent)
    : QDialog(parent), m_folders(folders),
      m_fields(makeListBox(findSpec(sortingFormControls(), kFieldListControl), this))
{
    setObjectName(fromCp(kSortingFormSection));
    setWindowTitle(tr("Sorting after"));
    setModal(true);
    // Rows follow field ids from 0 to kFieldCount-1 in order, so a row number is the id passed to
    // fieldAt.
    for (int id = 0; id < kFieldCount; ++id)
        m_fields->addItem(fromCp(fieldHeading(fieldAt(id), language)));
    m_fields->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    // OK and Cancel get their own click handlers instead of the accepted and rejected signals, so
    // each can set m_noSort before the dialog closes.
    connect(ok, &QPushButton::clicked, this, [this] {
        m_noSort = false;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_noSort = true;
        reject();
    });
    connect(help, &QPushButton::clicked, this,
            [this] { openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-sorting-menu.shtml")); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fields, 1);
    layout->addWidget(buttons);

    restoreWindowControls(this, objectName(), m_folders.settingsFile());
}

void SortDialog::done(int result)
{
    saveWindowControls(this, objectName(), m_folders.settingsFile());
    QDialog::done(result);
}

SortingParams SortDialog::params() const
{
    // ControlBinding's constructor takes a non-const dialog pointer, which is why the const is
    // cast away here.
    const ControlBinding binding(const_cast<SortDialog*>(this));
    return sortingFromControls(binding.controls());
}

// Esc means "&Cancel", not the window's close button.
void SortDialog::keyPressEvent(QKeyEvent* event)
{
    // Only Esc with no modifier is caught. Other keys, and Esc combined with a modifier, go to
    // QDialog's own handling, which does not touch m_noSort.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_noSort = true;
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace skyledger
