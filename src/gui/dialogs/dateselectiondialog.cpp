/*
 * A modal dialog for a date range, a selection mode and two check boxes, read as DateSelectParams
 * through a ControlBinding over its widgets. The widgets are built from control specs looked up by
 * name. The two dates are kept in the settings file as floating day numbers, separately from the
 * other control states, and done() saves both on every close. A change to the end date pulls any
 * date before kFirstLaunchDay up to that day.
 */
#include "settingsfile.h"
#include "dialogs/dateselectiondialog.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "dialogs/specwidgets.h"
#include "help.h"
#include "render/qtext.h"
#include "selection/dialogcontrols.h"
#include "settings/inifile.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

namespace {

const QDate kFirstLaunchDay(1957, 10, 4);

} // namespace

DateSelectionDialog::DateSelectionDialog(const Folders& folders, QWidget* parent) : QDialog(parent), m_folders(folders)
{
    // Made here, not once: the designed dates are the present moment.
    const std::vector<ControlSpec> specs = dateSelectionFormControls();
    auto spec = [&specs](std::string_view name) -> const ControlSpec& { return findSpec(specs, name); };
    m_startDate = makeDatePicker(spec(kStartDateControl), this);
    m_endDate = makeDatePicker(spec(kEndDateControl), this);
    m_selectionMode = makeRadioGroup(spec(kSelectionModeControl), this);
    m_exclude = makeCheckBox(spec(kExcludeControl), this);
    m_byReentryDate = makeCheckBox(spec(kByReentryDateControl), this);
    setObjectName(fromCp(kDateSelectionFormSection));
    setWindowTitle(tr("Date Selection"));
    setModal(true);
    auto* firstDay = new QPushButton(tr("1.Jan"), this);
    auto* lastDay = new QPushButton(tr("31. Dec"), this);
    // These buttons keep the shown year and move to its first or last day; e.g. 2015-06-20 becomes
    // 2015-01-01 with the first button or 2015-12-31 with the second.
    connect(firstDay, &QPushButton::clicked, this,
            [this] { m_startDate->setDate(QDate(m_startDate->date().year(), 1, 1)); });
    connect(lastDay, &QPushButton::clicked, this,
            [this] { m_endDate->setDate(QDate(m_endDate->date().year(), 12, 31)); });

    auto* dates = new QGridLayout;
    dates->addWidget(new QLabel(specCaption(spec(kStartDateControl)), this), 0, 0);
    dates->addWidget(m_startDate, 0, 1);
    dates->addWidget(firstDay, 0, 2);
    dates->addWidget(new QLabel(specCaption(spec(kEndDateControl)), this), 1, 0);
    dates->addWidget(m_endDate, 1, 1);
    dates->addWidget(lastDay, 1, 2);
    dates->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-edit-menu.shtml")); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(m_selectionMode);
    layout->addWidget(m_exclude);
    layout->addWidget(m_byReentryDate);
    layout->addStretch();
    layout->addWidget(buttons);

    // The control states are restored first. The dates are then read separately, with each spec's
    // number as the default when the settings file has no stored value.
    restoreWindowControls(this, objectName(), m_folders.settingsFile());
    const IniFile ini(m_folders.settingsFile());
    const auto restoreDate = [&ini](QDateTimeEdit* picker, SettingKey key, double designed) {
        picker->setDateTime(fromDayNumber(ini.readFloat(key.section, key.key, designed)));
    };
    restoreDate(m_startDate, kSelectionStartDateKey, spec(kStartDateControl).number);
    restoreDate(m_endDate, kSelectionEndDateKey, spec(kEndDateControl).number);
    // This is connected only after the restore, so setting the stored dates does not run the
    // clamp. Only end-date changes trigger it, but the clamp then checks both dates.
    connect(m_endDate, &QDateTimeEdit::dateTimeChanged, this, &DateSelectionDialog::keepDatesInTheSpaceAge);
}

void DateSelectionDialog::done(int result)
{
    saveWindowControls(this, objectName(), m_folders.settingsFile());
    IniFile ini(m_folders.settingsFile());
    // The dates are written in the same day-number form that the constructor reads back through
    // fromDayNumber.
    ini.writeFloat(kSelectionStartDateKey.section, kSelectionStartDateKey.key, toDayNumber(m_startDate->dateTime()));
    ini.writeFloat(kSelectionEndDateKey.section, kSelectionEndDateKey.key, toDayNumber(m_endDate->dateTime()));
    saveSettingsQuietly(ini);
    QDialog::done(result);
}

DateSelectParams DateSelectionDialog::params() const
{
    // The binding is built over this dialog, hence the const_cast; its controls feed
    // dateSelectionFromControls.
    const ControlBinding binding(const_cast<DateSelectionDialog*>(this));
    return dateSelectionFromControls(binding.controls());
}

// No launch before the first satellite: a changed end date pulls both dates up to that day.
void DateSelectionDialog::keepDatesInTheSpaceAge()
{
    // Example: an end date of 1950-03-01 and a start date of 1940-01-01 both become 1957-10-04.
    // Setting the end date emits dateTimeChanged again, but by then no date is earlier, so the
    // nested call changes nothing.
    for (QDateTimeEdit* picker : {m_startDate, m_endDate})
        if (picker->date() < kFirstLaunchDay)
            picker->setDate(kFirstLaunchDay);
}

} // namespace skyledger
