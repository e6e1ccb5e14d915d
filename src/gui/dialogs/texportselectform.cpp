/*
 * A modal dialog for choosing which fields to export, plus a search phrase that is hidden unless
 * asked for. The check list holds one heading per field id, with All and None buttons.
 * takeValuesOver copies the marks into m_columns; it runs on OK and once after the window restore.
 * done stores the window on every close.
 */
#include "dialogs/texportselectform.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "help.h"
#include "qtext.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

Texportselectform::Texportselectform(Language language, QWidget* parent)
    : QDialog(parent), m_wahl(new CheckListBox(this)), m_searchLabel(new QLabel(tr("Search phrase:"), this)),
      m_suchfeld(new QLineEdit(this))
{
    setObjectName(QStringLiteral("ExportSelectForm"));
    setWindowTitle(tr("Export Choice"));
    setModal(true);
    m_wahl->setObjectName(QStringLiteral("wahl"));
    m_suchfeld->setObjectName(QStringLiteral("suchfeld"));
    m_searchLabel->setBuddy(m_suchfeld);

    QStringList headings;
    for (int id = 0; id < kFieldCount; ++id)
        headings << FromCp(FieldHeading(id, language));
    // All items start unchecked, so without a stored state no column is chosen.
    m_wahl->setItems(headings, false);
    // Tall enough for every heading without a scroll bar.
    m_wahl->setMinimumHeight(m_wahl->sizeHintForRow(0) * kFieldCount + 2 * m_wahl->frameWidth() + 4);

    auto* all = new QPushButton(tr("All"), this);
    auto* none = new QPushButton(tr("None"), this);
    // All and None change only the check marks. m_columns follows on OK.
    connect(all, &QPushButton::clicked, this, [this] {
        for (int id = 0; id < m_wahl->count(); ++id)
            m_wahl->setItemChecked(id, true);
    });
    connect(none, &QPushButton::clicked, this, [this] {
        for (int id = 0; id < m_wahl->count(); ++id)
            m_wahl->setItemChecked(id, false);
    });
    auto* marks = new QHBoxLayout;
    marks->addWidget(all);
    marks->addWidget(none);
    marks->addStretch();

    auto* search = new QHBoxLayout;
    search->addWidget(m_searchLabel);
    search->addWidget(m_suchfeld, 1);

    QDialogButtonBox* buttons =
        OkCancelHelpButtons(this, tr("&Cancel"), tr("&Help"), QStringLiteral("/skyledger-export-menu.shtml"), [this] {
            takeValuesOver();
            accept();
        });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_wahl, 1);
    layout->addLayout(marks);
    layout->addLayout(search);
    layout->addWidget(buttons);
    // Hidden until a caller uses showSearchField(true).
    showSearchField(false);
    setMinimumWidth(300);

    RestoreWindowControls(this, objectName());
    // The command line reads the stored marks as the column choice; the GUI starts from the same.
    takeValuesOver();
}

void Texportselectform::takeValuesOver()
{
    // Row i is field id i, because the headings were added in id order.
    for (int id = 0; id < kFieldCount; ++id)
        m_columns[static_cast<std::size_t>(id)] = m_wahl->isItemChecked(id);
}

QString Texportselectform::searchText() const
{
    return m_suchfeld->text();
}

void Texportselectform::showSearchField(bool show)
{
    m_searchLabel->setVisible(show);
    m_suchfeld->setVisible(show);
}

void Texportselectform::done(int result)
{
    SaveWindowControls(this, objectName());
    QDialog::done(result);
}

} // namespace skyledger
