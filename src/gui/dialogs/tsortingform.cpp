/*
 * Lets the user pick the field to sort by from the list of field headings. m_Nosort records
 * whether sorting was declined: OK clears it, and Cancel and a bare Esc set it. The list control
 * comes from the sorting-form specs, and params() reads it back through a ControlBinding. The
 * window and its controls are restored on construction and saved in done for any result.
 */
#include "dialogs/tsortingform.h"

#include "binding/controlbinding.h"
#include "dialogs/specwidgets.h"
#include "help.h"
#include "qtext.h"
#include "selection/dialogcontrols.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

Tsortingform::Tsortingform(Language language, QWidget* parent)
    : QDialog(parent), m_liste(MakeListBox(FindSpec(SortingFormControls(), "liste"), this))
{
    setObjectName(FromCp(kSortingFormSection));
    setWindowTitle(tr("Sorting after"));
    setModal(true);
    for (int id = 0; id < kFieldCount; ++id)
        m_liste->addItem(FromCp(FieldHeading(id, language)));
    // The list grows to fit all headings instead of scrolling.
    m_liste->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    // OK and Cancel are wired through their own clicked signals, not accepted and rejected, so
    // each can set m_Nosort before closing.
    connect(ok, &QPushButton::clicked, this, [this] {
        m_Nosort = false;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_Nosort = true;
        reject();
    });
    // Help opens its page but leaves the dialog open.
    connect(help, &QPushButton::clicked, this, [] { OpenHelpPage(QStringLiteral("/skyledger-sorting-menu.shtml")); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_liste, 1);
    layout->addWidget(buttons);

    RestoreWindowControls(this, objectName());
}

void Tsortingform::done(int result)
{
    SaveWindowControls(this, objectName());
    QDialog::done(result);
}

SortingParams Tsortingform::params() const
{
    const ControlBinding binding(const_cast<Tsortingform*>(this));
    return SortingFromControls(binding.controls());
}

// Esc means "&Cancel", not the window's close button.
void Tsortingform::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Esc is caught here, because the base class would reject without setting
    // m_Nosort. Esc with any modifier goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_Nosort = true;
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace skyledger
