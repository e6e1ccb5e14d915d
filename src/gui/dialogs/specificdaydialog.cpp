/*
 * Asks for one date and an exclude option, both built from the specs returned by
 * specificDayControls, so their names and designed values match script replay. The calling command
 * uses setToday to replace the designed date before the dialog is shown. params() reads both
 * controls through a ControlBinding. Unlike the other dialogs here, this one neither restores nor
 * saves its window controls.
 */
#include "dialogs/specificdaydialog.h"

#include "base/dates.h"
#include "binding/controlbinding.h"
#include "dialogs/specwidgets.h"
#include "help.h"
#include "render/qtext.h"
#include "selection/dialogcontrols.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace skyledger {

SpecificDayDialog::SpecificDayDialog(const Folders& folders, QWidget* parent) : QDialog(parent), m_folders(folders)
{
    // The spec list is a local copy. findSpec returns references into it, and these are used only
    // while the widgets are built in the next two lines.
    const std::vector<ControlSpec> specs = specificDayControls();
    m_date = makeDatePicker(findSpec(specs, kSelectedDateControl), this);
    m_exclude = makeCheckBox(findSpec(specs, kExcludeControl), this);
    setObjectName(fromCp(kSpecificDayDialogName));
    setWindowTitle(tr("Select Date"));
    setModal(true);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-edit-menu.shtml")); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_date);
    layout->addWidget(m_exclude);
    layout->addStretch();
    layout->addWidget(buttons);
}

void SpecificDayDialog::setToday()
{
    // Flooring drops the fractional part, for example 12.75 becomes 12, so the picker starts on
    // today with no time-of-day part.
    m_date->setDateTime(fromDayNumber(std::floor(now())));
}

DayParams SpecificDayDialog::params() const
{
    const ControlBinding binding(const_cast<SpecificDayDialog*>(this));
    return specificDayFromControls(binding.controls());
}

} // namespace skyledger
