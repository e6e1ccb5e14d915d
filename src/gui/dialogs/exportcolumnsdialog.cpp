/*
 * A modal dialog with one check mark per field heading and a search-phrase line that callers show
 * or hide. The marks are copied into m_columns only at the end of the constructor and when OK is
 * pressed. So columns() gives the last accepted marks, while searchText() reads the live field.
 * Control states are restored on creation and saved by done() on every close.
 */
#include "dialogs/exportcolumnsdialog.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "help.h"
#include "render/qtext.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

ExportColumnsDialog::ExportColumnsDialog(const Folders& folders, Language language, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_choice(new CheckListBox(this)),
      m_searchLabel(new QLabel(tr("Search phrase:"), this)), m_searchField(new QLineEdit(this))
{
    setObjectName(fromCp(kExportColumnsSection));
    setWindowTitle(tr("Export Choice"));
    setModal(true);
    m_choice->setObjectName(fromCp(kExportColumnsKey.key));
    m_searchField->setObjectName(fromCp(kExportSearchKey.key));
    m_searchLabel->setBuddy(m_searchField);

    QStringList headings;
    // Headings are added in field-id order, so row i of the list is field i for takeValuesOver.
    for (int id = 0; id < kFieldCount; ++id)
        headings << fromCp(fieldHeading(fieldAt(id), language));
    m_choice->setItems(headings, false);
    // Tall enough for every heading without a scroll bar.
    m_choice->setMinimumHeight(m_choice->sizeHintForRow(0) * kFieldCount + 2 * m_choice->frameWidth() + 4);

    auto* all = new QPushButton(tr("All"), this);
    auto* none = new QPushButton(tr("None"), this);
    // All and None change only the widgets; m_columns follows them only after OK.
    connect(all, &QPushButton::clicked, this, [this] {
        for (int id = 0; id < m_choice->count(); ++id)
            m_choice->setItemChecked(id, true);
    });
    connect(none, &QPushButton::clicked, this, [this] {
        for (int id = 0; id < m_choice->count(); ++id)
            m_choice->setItemChecked(id, false);
    });
    auto* marks = new QHBoxLayout;
    marks->addWidget(all);
    marks->addWidget(none);
    marks->addStretch();

    auto* search = new QHBoxLayout;
    search->addWidget(m_searchLabel);
    search->addWidget(m_searchField, 1);

    // OK runs this lambda: the marks are copied before accept(), so a caller reading columns()
    // after exec() sees them.
    QDialogButtonBox* buttons = okCancelHelpButtons(this, m_folders.settingsFile(), tr("&Cancel"), tr("&Help"),
                                                    QStringLiteral("/skyledger-export-menu.shtml"), [this] {
                                                        takeValuesOver();
                                                        accept();
                                                    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_choice, 1);
    layout->addLayout(marks);
    layout->addLayout(search);
    layout->addWidget(buttons);
    // The search row starts hidden until a caller calls showSearchField(true).
    showSearchField(false);
    setMinimumWidth(300);

    restoreWindowControls(this, objectName(), m_folders.settingsFile());
    // The command line reads the stored marks as the column choice; the GUI starts from the same.
    takeValuesOver();
}

void ExportColumnsDialog::takeValuesOver()
{
    // Exactly kFieldCount rows are read, matching the headings the constructor added.
    for (int id = 0; id < kFieldCount; ++id)
        m_columns[static_cast<std::size_t>(id)] = m_choice->isItemChecked(id);
}

QString ExportColumnsDialog::searchText() const
{
    return m_searchField->text();
}

void ExportColumnsDialog::showSearchField(bool show)
{
    m_searchLabel->setVisible(show);
    m_searchField->setVisible(show);
}

void ExportColumnsDialog::done(int result)
{
    saveWindowControls(this, objectName(), m_folders.settingsFile());
    QDialog::done(result);
}

} // namespace skyledger
