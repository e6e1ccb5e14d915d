/*
 * A non-modal dialog that edits a CsvDelimiters owned by the caller: the string delimiter and the
 * field separator as typed text, plus whether years without launches are included. The constructor
 * restores the stored texts and applies them at once, so the caller's delimiters follow the
 * settings even if the dialog is never shown. OK first checks a trial copy and writes to the
 * caller's struct only if the pair passes. done() stores both texts on every close.
 */
#include "settingsfile.h"
#include "dialogs/delimitersdialog.h"

#include "binding/controlbinding.h"
#include "help.h"
#include "render/qtext.h"
#include "settings/delimiters.h"
#include "settings/inifile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QVBoxLayout>

namespace skyledger {

DelimitersDialog::DelimitersDialog(const Folders& folders, CsvDelimiters& delimiters, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_delimiters(delimiters),
      m_string(new QLineEdit(QStringLiteral("\""), this)), m_field(new QLineEdit(QStringLiteral(";"), this)),
      m_years(new QCheckBox(tr("Include years without Launches"), this))
{
    setObjectName(fromCp(kDelimitersSection));
    setWindowTitle(tr("CSV Delimiters"));
    setModal(false);
    m_string->setObjectName(fromCp(kStringDelimiterEditKey.key));
    m_field->setObjectName(fromCp(kFieldSeparatorEditKey.key));
    m_years->setObjectName(fromCp(kDelimiterYearsKey.key));
    m_years->setChecked(true);
    const QString hint = tr("^I or #9 stand for a tab; #59 for \";\"");
    m_string->setToolTip(hint);
    m_field->setToolTip(hint);

    auto* form = new QFormLayout;
    form->addRow(tr("String Delimiter"), m_string);
    form->addRow(tr("Field Seperator"), m_field);
    form->addRow(m_years);
    auto* buttons = new QDialogButtonBox(this);
    // There is no reject button; Escape or the window frame still closes the dialog through
    // done(), which stores the texts.
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Both texts are parsed into a copy first, so a rejected pair leaves m_delimiters
        // unchanged and keeps the dialog open after the message.
        CsvDelimiters typed = m_delimiters;
        applyDelimiterText(toCp(m_string->text()), typed.stringDelimiter);
        applyDelimiterText(toCp(m_field->text()), typed.fieldSeparator);
        if (const auto problem = delimiterProblem(typed.stringDelimiter, typed.fieldSeparator)) {
            QMessageBox::critical(this, windowTitle(), fromCp(*problem));
            return;
        }
        apply();
        accept();
    });
    connect(help, &QPushButton::clicked, this,
            [this] { openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-delimiters.shtml")); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    restoreWindowControls(this, objectName(), m_folders.settingsFile());
    const IniFile ini(m_folders.settingsFile());
    const auto restore = [&ini](QLineEdit* edit, SettingKey key) {
        // The text already in the edit is the fallback when the key is missing.
        edit->setText(fromCp(ini.readString(key.section, key.key, toCp(edit->text()))));
    };
    restore(m_string, kStringDelimiterKey);
    restore(m_field, kFieldSeparatorKey);
    apply();
}

void DelimitersDialog::apply()
{
    CsvDelimiters& d = m_delimiters;
    applyDelimiterText(toCp(m_string->text()), d.stringDelimiter);
    applyDelimiterText(toCp(m_field->text()), d.fieldSeparator);
    // The year flag is copied without any check; only the two delimiter texts are validated.
    d.includeYearsWithoutLaunches = m_years->isChecked();
}

void DelimitersDialog::done(int result)
{
    saveWindowControls(this, objectName(), m_folders.settingsFile());
    IniFile ini(m_folders.settingsFile());
    const auto store = [&ini](const QLineEdit* edit, SettingKey key) {
        // The texts are stored through encodeDelimiterText, and the constructor reads the stored
        // form back straight into the edits.
        ini.writeString(key.section, key.key, encodeDelimiterText(toCp(edit->text())));
    };
    store(m_string, kStringDelimiterKey);
    store(m_field, kFieldSeparatorKey);
    saveSettingsQuietly(ini);
    QDialog::done(result);
}

} // namespace skyledger
