/*
 * A modal dialog for picking one date and an exclude flag. Its controls are built from the
 * DateeditControls specs. params reads them back through a ControlBinding into DayParams.
 */
#include "dialogs/tdateedit.h"

#include "base/dates.h"
#include "binding/controlbinding.h"
#include "dialogs/specwidgets.h"
#include "help.h"
#include "selection/dialogcontrols.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace skyledger {

TDateedit::TDateedit(QWidget* parent) : QDialog(parent)
{
    const std::vector<ControlSpec> specs = DateeditControls();
    m_SelectedDate = MakeDatePicker(FindSpec(specs, "SelectedDate"), this);
    m_exclude = MakeCheckBox(FindSpec(specs, "exclude"), this);
    setObjectName(QStringLiteral("Dateedit"));
    setWindowTitle(tr("Select Date"));
    setModal(true);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { OpenHelpPage(QStringLiteral("/skyledger-edit-menu.shtml")); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_SelectedDate);
    layout->addWidget(m_exclude);
    layout->addStretch();
    layout->addWidget(buttons);
}

void TDateedit::setToday()
{
    // Now() is a day number with the time as its fraction. floor drops the time, for example
    // 45000.75 becomes 45000, so the picker shows midnight of today.
    m_SelectedDate->setDateTime(FromDayNumber(std::floor(Now())));
}

DayParams TDateedit::params() const
{
    // ControlBinding takes a non-const widget pointer, hence the const_cast in this const method.
    const ControlBinding binding(const_cast<TDateedit*>(this));
    return DateeditFromControls(binding.controls());
}

} // namespace skyledger
