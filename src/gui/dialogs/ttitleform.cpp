/*
 * Edits the titles the HTML reports use, along with the minimum entry count, the empty-years check
 * box, the label for others and the number of averaged years. takeValuesOver copies the seven
 * titles, the minimum and the check box into m_titles; it runs at construction and when OK is
 * pressed. titles() returns that snapshot plus the "Others" label and the year count, which it
 * reads live from the widgets. DeactivateTitles greys every field and hides the minimum row, and
 * ActivateTitles re-enables the fields of the reports named by its bits. Widget states are
 * restored in the constructor and saved in done(), so OK and Cancel both keep what was typed.
 */
#include "dialogs/ttitleform.h"

#include "binding/controlbinding.h"
#include "help.h"
#include "qtext.h"
#include "settingsfile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <initializer_list>

namespace skyledger {

namespace {

// A value below the minimum is clamped by QSpinBox: NumberEdit(1, 0, p) shows 1. The upper bound
// is fixed at 999999.
QSpinBox* NumberEdit(int minimum, int value, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(minimum, 999999);
    spin->setValue(value);
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin->setMinimumWidth(90);
    return spin;
}

} // namespace

// The spin boxes and the check box start from a default-constructed ReportTitles;
// RestoreWindowControls later in the constructor may change them.
Ttitleform::Ttitleform(QWidget* parent)
    : QDialog(parent), m_form(new QFormLayout), m_Title(new QLineEdit(this)), m_titledate(new QLineEdit(this)),
      m_fieldtitle(new QLineEdit(this)), m_fielddatetitel(new QLineEdit(this)), m_successtitle(new QLineEdit(this)),
      m_PayloadFieldstitle(new QLineEdit(this)), m_trendtitle(new QLineEdit(this)),
      m_minimum(NumberEdit(0, ReportTitles().minimum, this)),
      m_yearsinclude(new QCheckBox(tr("Include years without Launches"), this)), m_Otherslabel(new QLineEdit(this)),
      m_avaerageyears(NumberEdit(1, ReportTitles().avaerageyears, this))
{
    // objectName() is the name passed to RestoreWindowControls and SaveWindowControls.
    setObjectName(QStringLiteral("titleform"));
    setWindowTitle(tr("Set the Titels for the HTML Files"));
    setModal(true);
    m_Title->setObjectName(QStringLiteral("Title"));
    m_titledate->setObjectName(QStringLiteral("titledate"));
    m_fieldtitle->setObjectName(QStringLiteral("fieldtitle"));
    m_fielddatetitel->setObjectName(QStringLiteral("fielddatetitel"));
    m_successtitle->setObjectName(QStringLiteral("successtitle"));
    m_PayloadFieldstitle->setObjectName(QStringLiteral("PayloadFieldstitle"));
    m_trendtitle->setObjectName(QStringLiteral("trendtitle"));
    m_minimum->setObjectName(QStringLiteral("minimum"));
    m_yearsinclude->setObjectName(QStringLiteral("yearsinclude"));
    m_Otherslabel->setObjectName(QStringLiteral("Otherslabel"));
    m_avaerageyears->setObjectName(QStringLiteral("avaerageyears"));
    m_yearsinclude->setChecked(ReportTitles().yearsinclude);
    m_Title->setMinimumWidth(360);

    m_form->addRow(tr("Title for Launch Tables"), m_Title);
    m_form->addRow(tr("Title for Date Summary"), m_titledate);
    m_form->addRow(tr("Title for Field Summary"), m_fieldtitle);
    m_form->addRow(tr("Title for Field + Date Summary"), m_fielddatetitel);
    m_form->addRow(tr("Title for Success Stats"), m_successtitle);
    m_form->addRow(tr("Title for Payloads/Fields"), m_PayloadFieldstitle);
    m_form->addRow(tr("Title for Trendchart"), m_trendtitle);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The sunken line separates the seven title rows from the settings rows below it.
    m_form->addRow(line);
    m_form->addRow(tr("Minimum Entries"), m_minimum);
    // With an empty caption the check box lines up with the fields and gets no label, so
    // labelForField returns null for it.
    m_form->addRow(QString(), m_yearsinclude);
    m_form->addRow(tr("Label for Others:"), m_Otherslabel);
    m_form->addRow(tr("Year Avaerages"), m_avaerageyears);

    // OK first copies the widgets into m_titles, then accepts. Cancel skips that, so m_titles
    // keeps the values of the last take-over.
    QDialogButtonBox* buttons =
        OkCancelHelpButtons(this, tr("&Cancel"), tr("&Help"), QStringLiteral("/skyledger-html-titles.shtml"), [this] {
            takeValuesOver();
            accept();
        });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addWidget(buttons);

    // The three title fields are preset to the common folder path before the restore, so stored
    // text can replace the preset.
    const QString common = FromPath(RunFolders().common);
    for (QLineEdit* edit : {m_Title, m_titledate, m_fieldtitle})
        edit->setText(common);
    RestoreWindowControls(this, objectName());
    // Taking the values over here makes titles() meaningful even if the dialog is never shown.
    takeValuesOver();
}

void Ttitleform::takeValuesOver()
{
    m_titles.Title = ToCp(m_Title->text());
    m_titles.titledate = ToCp(m_titledate->text());
    m_titles.fieldtitle = ToCp(m_fieldtitle->text());
    m_titles.fielddatetitel = ToCp(m_fielddatetitel->text());
    m_titles.successtitle = ToCp(m_successtitle->text());
    m_titles.PayloadFieldstitle = ToCp(m_PayloadFieldstitle->text());
    m_titles.trendtitle = ToCp(m_trendtitle->text());
    m_titles.minimum = m_minimum->value();
    m_titles.yearsinclude = m_yearsinclude->isChecked();
}

ReportTitles Ttitleform::titles() const
{
    // Only these two values bypass the snapshot, so after Cancel they show the edited widgets
    // while the titles still show the last OK.
    ReportTitles t = m_titles;
    t.Otherslabel = ToCp(m_Otherslabel->text());
    t.avaerageyears = m_avaerageyears->value();
    return t;
}

// The caption goes grey with its field.
void Ttitleform::enableField(QWidget* field, bool enabled)
{
    field->setEnabled(enabled);
    // A row added without caption text has no label, so only the field changes.
    if (QWidget* label = m_form->labelForField(field))
        label->setEnabled(enabled);
}

void Ttitleform::DeactivateTitles()
{
    // m_minimum is not in this list; its whole row is hidden instead of greyed.
    for (QWidget* field : std::initializer_list<QWidget*>{m_Title, m_titledate, m_fieldtitle, m_fielddatetitel,
                                                          m_successtitle, m_PayloadFieldstitle, m_trendtitle,
                                                          m_yearsinclude, m_Otherslabel, m_avaerageyears})
        enableField(field, false);
    m_form->setRowVisible(m_minimum, false);
}

// Each bit stands for one report's row: 1 launch tables, 2 date summary, 4 field summary, 8 field
// + date, 16 success stats, 32 payloads/fields, 64 trend chart. Shared controls are enabled by any
// bit that uses them. For example, bits = 10 (2|8) enables both date titles, m_yearsinclude,
// m_avaerageyears and m_Otherslabel, and shows the minimum row. Nothing is disabled here, so
// DeactivateTitles must run first to reset.
void Ttitleform::ActivateTitles(int bits)
{
    if (bits & 1)
        enableField(m_Title, true);
    if (bits & 2) {
        enableField(m_titledate, true);
        enableField(m_yearsinclude, true);
        enableField(m_avaerageyears, true);
    }
    if (bits & 4)
        enableField(m_fieldtitle, true);
    if (bits & 8) {
        enableField(m_fielddatetitel, true);
        enableField(m_yearsinclude, true);
        enableField(m_Otherslabel, true);
        m_form->setRowVisible(m_minimum, true);
    }
    if (bits & 16)
        enableField(m_successtitle, true);
    if (bits & 32)
        enableField(m_PayloadFieldstitle, true);
    if (bits & 64)
        enableField(m_trendtitle, true);
}

void Ttitleform::done(int result)
{
    // Saving before the base call covers accept and reject alike.
    SaveWindowControls(this, objectName());
    QDialog::done(result);
}

} // namespace skyledger
