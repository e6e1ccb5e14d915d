#include "dialogs/specwidgets.h"

#include "base/dates.h"
#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "qtext.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QItemSelectionModel>
#include <QSpinBox>

#include <limits>
#include <stdexcept>
#include <string>

namespace skyledger {

namespace {

QStringList SpecItems(const ControlSpec& spec)
{
    QStringList items;
    for (const std::string& item : spec.items)
        items << FromCp(item);
    return items;
}

// Delphi-style "dd.mm.yyyy" to Qt's "dd.MM.yyyy": only the month letters differ.
QString QtDateFormat(std::string_view pattern)
{
    QString format = FromCp(pattern);
    format.replace(QLatin1Char('m'), QLatin1Char('M'));
    return format;
}

} // namespace

void ListBox::focusInEvent(QFocusEvent* event)
{
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid() && !currentItem()->isSelected())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

const ControlSpec& FindSpec(const std::vector<ControlSpec>& specs, std::string_view name)
{
    for (const ControlSpec& s : specs)
        if (s.name == name)
            return s;
    throw std::logic_error("no control spec " + std::string(name));
}

QString SpecCaption(const ControlSpec& spec)
{
    return FromCp(spec.caption);
}

QListWidget* MakeListBox(const ControlSpec& spec, QWidget* parent)
{
    auto* list = new ListBox(parent);
    list->setObjectName(FromCp(spec.name));
    list->addItems(SpecItems(spec));
    list->setCurrentRow(static_cast<int>(spec.index));
    return list;
}

RadioGroup* MakeRadioGroup(const ControlSpec& spec, QWidget* parent)
{
    auto* group = new RadioGroup(SpecCaption(spec), SpecItems(spec), parent);
    group->setObjectName(FromCp(spec.name));
    group->setItemIndex(static_cast<int>(spec.index));
    return group;
}

QCheckBox* MakeCheckBox(const ControlSpec& spec, QWidget* parent)
{
    auto* box = new QCheckBox(SpecCaption(spec), parent);
    box->setObjectName(FromCp(spec.name));
    box->setChecked(spec.checked);
    return box;
}

QSpinBox* MakeWholeNumberEdit(const ControlSpec& spec, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(FromCp(spec.name));
    spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    spin->setValue(static_cast<int>(spec.number));
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin->setMinimumWidth(120);
    return spin;
}

QDateTimeEdit* MakeDatePicker(const ControlSpec& spec, QWidget* parent)
{
    auto* picker = new QDateTimeEdit(parent);
    picker->setObjectName(FromCp(spec.name));
    picker->setDisplayFormat(QtDateFormat(GetFormatSettings().shortDateFormat));
    picker->setCalendarPopup(true);
    picker->setMinimumDate(QDate(100, 1, 1));
    picker->setDateTime(FromDayNumber(spec.number));
    return picker;
}

} // namespace skyledger
