/*
 * Collects the titles and a few numeric and flag options for the HTML reports. Each control's
 * object name comes from a key constant, and the window title bar from the section constant, so
 * the restoreWindowControls and saveWindowControls pair handles them under those names in the
 * settings file from Folders. A caller runs deactivateTitles, then activateTitles with the bits of
 * the reports it will build, before showing the dialog. OK copies the fields into m_titles through
 * takeValuesOver, and titles() returns that copy with two fields read live.
 */
#include "dialogs/titlesdialog.h"

#include "binding/controlbinding.h"
#include "help.h"
#include "render/qtext.h"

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

// A fixed-size spin box from minimum to 999999 that starts at value. A value outside the range is
// clamped by QSpinBox.
QSpinBox* numberEdit(int minimum, int value, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(minimum, 999999);
    spin->setValue(value);
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin->setMinimumWidth(90);
    return spin;
}

} // namespace

TitlesDialog::TitlesDialog(const Folders& folders, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_form(new QFormLayout), m_tableTitle(new QLineEdit(this)),
      m_dateTitle(new QLineEdit(this)), m_fieldTitle(new QLineEdit(this)), m_fieldDateTitle(new QLineEdit(this)),
      m_successTitle(new QLineEdit(this)), m_payloadsFieldTitle(new QLineEdit(this)), m_trendTitle(new QLineEdit(this)),
      m_minimum(numberEdit(0, ReportTitles().minimumEntries, this)),
      m_includeEmptyYears(new QCheckBox(tr("Include years without Launches"), this)),
      m_othersLabel(new QLineEdit(this)), m_averageYears(numberEdit(1, ReportTitles().averageYears, this))
{
    // These object names double as the settings section and keys, so renaming a constant changes
    // which stored value a control gets back.
    setObjectName(fromCp(kTitlesSection));
    setWindowTitle(tr("Set the Titels for the HTML Files"));
    setModal(true);
    m_tableTitle->setObjectName(fromCp(kTableTitleKey.key));
    m_dateTitle->setObjectName(fromCp(kDateTitleKey.key));
    m_fieldTitle->setObjectName(fromCp(kFieldTitleKey.key));
    m_fieldDateTitle->setObjectName(fromCp(kFieldDateTitleKey.key));
    m_successTitle->setObjectName(fromCp(kSuccessTitleKey.key));
    m_payloadsFieldTitle->setObjectName(fromCp(kPayloadsFieldTitleKey.key));
    m_trendTitle->setObjectName(fromCp(kTrendTitleKey.key));
    m_minimum->setObjectName(fromCp(kMinimumEntriesKey.key));
    m_includeEmptyYears->setObjectName(fromCp(kIncludeEmptyYearsKey.key));
    m_othersLabel->setObjectName(fromCp(kOthersLabelKey.key));
    m_averageYears->setObjectName(fromCp(kAverageYearsKey.key));
    m_includeEmptyYears->setChecked(ReportTitles().includeEmptyYears);
    m_tableTitle->setMinimumWidth(360);

    m_form->addRow(tr("Title for Launch Tables"), m_tableTitle);
    m_form->addRow(tr("Title for Date Summary"), m_dateTitle);
    m_form->addRow(tr("Title for Field Summary"), m_fieldTitle);
    m_form->addRow(tr("Title for Field + Date Summary"), m_fieldDateTitle);
    m_form->addRow(tr("Title for Success Stats"), m_successTitle);
    m_form->addRow(tr("Title for Payloads/Fields"), m_payloadsFieldTitle);
    m_form->addRow(tr("Title for Trendchart"), m_trendTitle);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // A sunken line separates the titles from the options below.
    m_form->addRow(line);
    m_form->addRow(tr("Minimum Entries"), m_minimum);
    m_form->addRow(QString(), m_includeEmptyYears);
    m_form->addRow(tr("Label for Others:"), m_othersLabel);
    m_form->addRow(tr("Year Avaerages"), m_averageYears);

    // OK takes the field values over before accepting; Cancel leaves m_titles as it was.
    QDialogButtonBox* buttons = okCancelHelpButtons(this, m_folders.settingsFile(), tr("&Cancel"), tr("&Help"),
                                                    QStringLiteral("/skyledger-html-titles.shtml"), [this] {
                                                        takeValuesOver();
                                                        accept();
                                                    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addWidget(buttons);

    // The three titles start empty, as on the command line: a local path is no title to publish.
    restoreWindowControls(this, objectName(), m_folders.settingsFile());
    // The restored values are taken over once at construction, so titles() gives usable values
    // even when the user cancels.
    takeValuesOver();
}

void TitlesDialog::takeValuesOver()
{
    m_titles.tableTitle = toCp(m_tableTitle->text());
    m_titles.dateTitle = toCp(m_dateTitle->text());
    m_titles.fieldTitle = toCp(m_fieldTitle->text());
    m_titles.fieldDateTitle = toCp(m_fieldDateTitle->text());
    m_titles.successTitle = toCp(m_successTitle->text());
    m_titles.payloadsFieldTitle = toCp(m_payloadsFieldTitle->text());
    m_titles.trendTitle = toCp(m_trendTitle->text());
    // The minimum and the years flag are taken at OK like the titles, unlike the others label and
    // the years to average.
    m_titles.minimumEntries = m_minimum->value();
    m_titles.includeEmptyYears = m_includeEmptyYears->isChecked();
}

ReportTitles TitlesDialog::titles() const
{
    // Copying m_titles and then overwriting two fields leaves the stored copy unchanged.
    ReportTitles t = m_titles;
    t.othersLabel = toCp(m_othersLabel->text());
    t.averageYears = m_averageYears->value();
    return t;
}

// The caption goes grey with its field.
void TitlesDialog::enableField(QWidget* field, bool enabled)
{
    // A field without a form label, such as the checkbox row, only changes its own state.
    field->setEnabled(enabled);
    if (QWidget* label = m_form->labelForField(field))
        label->setEnabled(enabled);
}

void TitlesDialog::deactivateTitles()
{
    // Every field except "Minimum Entries" is disabled; that row is hidden instead, and
    // activateTitles shows it again only for bit 8.
    for (QWidget* field : std::initializer_list<QWidget*>{m_tableTitle, m_dateTitle, m_fieldTitle, m_fieldDateTitle,
                                                          m_successTitle, m_payloadsFieldTitle, m_trendTitle,
                                                          m_includeEmptyYears, m_othersLabel, m_averageYears})
        enableField(field, false);
    m_form->setRowVisible(m_minimum, false);
}

// The bits only enable fields and never disable any, so deactivateTitles must run first. Fields
// that several reports share are enabled by any of their bits: bits 10 (2 plus 8) enable the date
// and field + date titles, the empty-years flag, the year averages and the others label, and show
// "Minimum Entries".
void TitlesDialog::activateTitles(int bits)
{
    if (bits & 1)
        enableField(m_tableTitle, true);
    if (bits & 2) {
        enableField(m_dateTitle, true);
        enableField(m_includeEmptyYears, true);
        enableField(m_averageYears, true);
    }
    if (bits & 4)
        enableField(m_fieldTitle, true);
    if (bits & 8) {
        enableField(m_fieldDateTitle, true);
        enableField(m_includeEmptyYears, true);
        enableField(m_othersLabel, true);
        m_form->setRowVisible(m_minimum, true);
    }
    if (bits & 16)
        enableField(m_successTitle, true);
    if (bits & 32)
        enableField(m_payloadsFieldTitle, true);
    if (bits & 64)
        enableField(m_trendTitle, true);
}

void TitlesDialog::done(int result)
{
    // The controls are saved for every result, so text typed before a Cancel is restored next
    // time.
    saveWindowControls(this, objectName(), m_folders.settingsFile());
    QDialog::done(result);
}

} // namespace skyledger
