/*
 * A modal dialog for a start and end date, a selection mode and two check boxes, built from the
 * DateSelectionFormControls specs. The constructor restores the window and then loads both dates
 * from the "Einstellungen" section. done stores the window and the dates on every close. params
 * returns the controls as DateSelectParams. A changed end date pulls any date before
 * kFirstLaunchDay up to it.
 */
#include "dialogs/tdateselectionform.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "dialogs/specwidgets.h"
#include "help.h"
#include "qtext.h"
#include "selection/dialogcontrols.h"
#include "settings/inifile.h"
#include "settingsfile.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

namespace {

// The earliest date either picker is allowed to keep.
const QDate kFirstLaunchDay(1957, 10, 4);

} // namespace

Tdateselectionform::Tdateselectionform(QWidget* parent) : QDialog(parent)
{
    // Made here, not once: the designed dates are the present moment.
    const std::vector<ControlSpec> specs = DateSelectionFormControls();
    // Looks up a control spec by its name in the list built above.
    auto spec = [&specs](std::string_view name) -> const ControlSpec& { return FindSpec(specs, name); };
    m_startdate = MakeDatePicker(spec("startdate"), this);
    m_enddate = MakeDatePicker(spec("enddate"), this);
    m_SelectionMode = MakeRadioGroup(spec("SelectionMode"), this);
    m_exclude = MakeCheckBox(spec("exclude"), this);
    m_isreentrydate = MakeCheckBox(spec("isreentrydate"), this);
    setObjectName(FromCp(kDateSelectionFormSection));
    setWindowTitle(tr("Date Selection"));
    setModal(true);
    // Set the start to 1 January or the end to 31 December of the year each picker already shows.
    auto* firstDay = new QPushButton(tr("1.Jan"), this);
    auto* lastDay = new QPushButton(tr("31. Dec"), this);
    connect(firstDay, &QPushButton::clicked, this,
            [this] { m_startdate->setDate(QDate(m_startdate->date().year(), 1, 1)); });
    connect(lastDay, &QPushButton::clicked, this,
            [this] { m_enddate->setDate(QDate(m_enddate->date().year(), 12, 31)); });

    auto* dates = new QGridLayout;
    dates->addWidget(new QLabel(SpecCaption(spec("startdate")), this), 0, 0);
    dates->addWidget(m_startdate, 0, 1);
    dates->addWidget(firstDay, 0, 2);
    dates->addWidget(new QLabel(SpecCaption(spec("enddate")), this), 1, 0);
    dates->addWidget(m_enddate, 1, 1);
    dates->addWidget(lastDay, 1, 2);
    dates->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { OpenHelpPage(QStringLiteral("/skyledger-edit-menu.shtml")); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(m_SelectionMode);
    layout->addWidget(m_exclude);
    layout->addWidget(m_isreentrydate);
    layout->addStretch();
    layout->addWidget(buttons);

    // The dates are set after the restore, so the Startdate and Enddate keys decide what the
    // pickers show.
    RestoreWindowControls(this, objectName());
    const IniFile ini(SettingsFilePath());
    // The spec's number, a day number, is the default when no date is stored.
    m_startdate->setDateTime(FromDayNumber(ini.readFloat("Einstellungen", "Startdate", spec("startdate").number)));
    m_enddate->setDateTime(FromDayNumber(ini.readFloat("Einstellungen", "Enddate", spec("enddate").number)));
    // Connected last, so loading a stored end date is not clamped. A changed start date alone is
    // not checked either: a start in 1950 stays until the end date changes.
    connect(m_enddate, &QDateTimeEdit::dateTimeChanged, this, &Tdateselectionform::keepDatesInTheSpaceAge);
}

void Tdateselectionform::done(int result)
{
    // Runs on Cancel too, so the dates are stored whether or not they are accepted.
    SaveWindowControls(this, objectName());
    IniFile ini(SettingsFilePath());
    ini.writeFloat("Einstellungen", "Startdate", ToDayNumber(m_startdate->dateTime()));
    ini.writeFloat("Einstellungen", "Enddate", ToDayNumber(m_enddate->dateTime()));
    SaveSettingsQuietly(ini);
    QDialog::done(result);
}

DateSelectParams Tdateselectionform::params() const
{
    const ControlBinding binding(const_cast<Tdateselectionform*>(this));
    return DateSelectionFromControls(binding.controls());
}

// No launch before the first satellite: a changed end date pulls both dates up to that day.
void Tdateselectionform::keepDatesInTheSpaceAge()
{
    // If the end is set before kFirstLaunchDay, both pickers move to that day. Setting the end
    // date emits the signal again, and that second pass finds nothing to change.
    for (QDateTimeEdit* picker : {m_startdate, m_enddate})
        if (picker->date() < kFirstLaunchDay)
            picker->setDate(kFirstLaunchDay);
}

} // namespace skyledger
