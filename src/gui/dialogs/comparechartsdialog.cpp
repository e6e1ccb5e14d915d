/*
 * A modal dialog for two series names and a common-years flag, which choice() returns together.
 * The constructor restores the controls' states from the settings file under the dialog's object
 * name. done() writes them back on every close, whether OK or Cancel, before the base class ends
 * the dialog, so the next instance starts from the last values typed.
 */
#include "dialogs/comparechartsdialog.h"

#include "binding/controlbinding.h"
#include "help.h"
#include "render/qtext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

CompareChartsDialog::CompareChartsDialog(const Folders& folders, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_name1(new QLineEdit(this)), m_name2(new QLineEdit(this)),
      m_onlyCommonYears(new QCheckBox(tr("Only common Years"), this))
{
    setObjectName(fromCp(kComparisonSection));
    setWindowTitle(tr("CompareCharts Settings"));
    setModal(true);
    m_name1->setObjectName(fromCp(kComparisonName1Key.key));
    m_name2->setObjectName(fromCp(kComparisonName2Key.key));
    m_onlyCommonYears->setObjectName(fromCp(kOnlyCommonYearsKey.key));
    m_name1->setMinimumWidth(260);

    auto* form = new QFormLayout;
    form->addRow(tr("Name Datseries 1"), m_name1);
    form->addRow(tr("Name Dataseries 2"), m_name2);
    form->addRow(m_onlyCommonYears);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-comparecharts.shtml")); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Restoring runs last, once every control exists and has its object name.
    restoreWindowControls(this, objectName(), m_folders.settingsFile());
}

void CompareChartsDialog::done(int result)
{
    // Saving comes before QDialog::done, so Cancel keeps the typed values for the next use just as
    // OK does.
    saveWindowControls(this, objectName(), m_folders.settingsFile());
    QDialog::done(result);
}

ComparisonChoice CompareChartsDialog::choice() const
{
    ComparisonChoice c;
    // The texts are converted with toCp into the string form that ComparisonChoice holds.
    c.name1 = toCp(m_name1->text());
    c.name2 = toCp(m_name2->text());
    c.onlyCommonYears = m_onlyCommonYears->isChecked();
    return c;
}

} // namespace skyledger
