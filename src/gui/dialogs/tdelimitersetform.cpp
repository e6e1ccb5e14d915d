/*
 * A non-modal dialog for the CSV string delimiter, field separator and the years-without-launches
 * flag. Its values go into the run's CurrentCsvDelimiters through apply, called once at
 * construction and again on OK. done writes both delimiter texts to the "Einstellungen" section in
 * encoded form on every close.
 */
#include "dialogs/tdelimitersetform.h"

#include "binding/controlbinding.h"
#include "help.h"
#include "qtext.h"
#include "settings/delimiters.h"
#include "settings/inifile.h"
#include "settingsfile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

// The built-in defaults are a double quote and a semicolon, used when nothing is stored.
Tdelimitersetform::Tdelimitersetform(QWidget* parent)
    : QDialog(parent), m_string(new QLineEdit(QStringLiteral("\""), this)),
      m_field(new QLineEdit(QStringLiteral(";"), this)),
      m_years(new QCheckBox(tr("Include years without Launches"), this))
{
    setObjectName(QStringLiteral("delimitersetform"));
    setWindowTitle(tr("CSV Delimiters"));
    setModal(false);
    m_string->setObjectName(QStringLiteral("strdelimiter"));
    m_field->setObjectName(QStringLiteral("fielddelimiter"));
    m_years->setObjectName(QStringLiteral("yearsinclude"));
    // Checked before the restore, so it stays checked unless the restored window says otherwise.
    m_years->setChecked(true);
    const QString hint = tr("^I or #9 stand for a tab; #59 for \";\"");
    m_string->setToolTip(hint);
    m_field->setToolTip(hint);

    auto* form = new QFormLayout;
    form->addRow(tr("String Delimiter"), m_string);
    form->addRow(tr("Field Seperator"), m_field);
    form->addRow(m_years);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    // Only OK applies the texts. Any other close still stores them through done but does not put
    // them in force.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    connect(help, &QPushButton::clicked, this, [] { OpenHelpPage(QStringLiteral("/skyledger-delimiters.shtml")); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    RestoreWindowControls(this, objectName());
    const IniFile ini(SettingsFilePath());
    // The keys are read with the current text as the default, so a missing key keeps the built-in
    // delimiter.
    m_string->setText(FromCp(ini.readString("Einstellungen", "DelimiterSting", ToCp(m_string->text()))));
    m_field->setText(FromCp(ini.readString("Einstellungen", "DelimiterField", ToCp(m_field->text()))));
    // The stored delimiters are in force from construction on, before the dialog is ever shown.
    apply();
}

void Tdelimitersetform::apply()
{
    CsvDelimiters& d = CurrentCsvDelimiters();
    // The texts go through ApplyDelimiterText, which handles notations such as those in the
    // tooltip.
    ApplyDelimiterText(ToCp(m_string->text()), d.stringDelimiter);
    ApplyDelimiterText(ToCp(m_field->text()), d.fieldSeparator);
    d.includeYearsWithoutLaunches = m_years->isChecked();
}

void Tdelimitersetform::done(int result)
{
    SaveWindowControls(this, objectName());
    IniFile ini(SettingsFilePath());
    // The texts are stored encoded by EncodeDelimiterText, under the key names as they stand.
    ini.writeString("Einstellungen", "DelimiterSting", EncodeDelimiterText(ToCp(m_string->text())));
    ini.writeString("Einstellungen", "DelimiterField", EncodeDelimiterText(ToCp(m_field->text())));
    SaveSettingsQuietly(ini);
    QDialog::done(result);
}

} // namespace skyledger
