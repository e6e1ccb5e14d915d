/*
 * Edits the HTML page title and the header and footer flags, and keeps a copy of them in
 * m_settings. The constructor restores the controls from the settings file and then copies them
 * over, so settings() holds the stored values even if the dialog is never accepted. OK copies
 * again before accepting, while other closes leave the copy as it was. done() stores the controls
 * on every close.
 */
#include "dialogs/pagesettingsdialog.h"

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

PageSettingsDialog::PageSettingsDialog(const Folders& folders, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_pageTitle(new QLineEdit(this)),
      m_newPage(new QCheckBox(tr("Write Header and create new Page"), this)),
      m_footer(new QCheckBox(tr("Write Footer"), this))
{
    setObjectName(fromCp(kPageSettingsSection));
    setWindowTitle(tr("HTML Page specific Settings"));
    setModal(true);
    // Each object name is its settings key, which restoreWindowControls and saveWindowControls use
    // to find the control.
    m_pageTitle->setObjectName(fromCp(kPageTitleKey.key));
    m_newPage->setObjectName(fromCp(kNewPageKey.key));
    m_footer->setObjectName(fromCp(kFooterKey.key));
    m_pageTitle->setMinimumWidth(320);

    auto* form = new QFormLayout;
    form->addRow(tr("Title"), m_pageTitle);
    form->addRow(m_newPage);
    form->addRow(m_footer);
    QDialogButtonBox* buttons = okCancelHelpButtons(this, m_folders.settingsFile(), tr("&Cancel"), tr("&Help"),
                                                    QStringLiteral("/skyledger-html-menu.shtml"), [this] {
                                                        takeValuesOver();
                                                        accept();
                                                    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    restoreWindowControls(this, objectName(), m_folders.settingsFile());
    // This runs after the restore, so the first copy holds the stored values and not the empty
    // defaults.
    takeValuesOver();
}

void PageSettingsDialog::takeValuesOver()
{
    m_settings.title = toCp(m_pageTitle->text());
    m_settings.header = m_newPage->isChecked();
    m_settings.footer = m_footer->isChecked();
}

void PageSettingsDialog::done(int result)
{
    // done() runs for accept and reject alike, so even a cancelled edit's control state is written
    // to the settings file.
    saveWindowControls(this, objectName(), m_folders.settingsFile());
    QDialog::done(result);
}

} // namespace skyledger
