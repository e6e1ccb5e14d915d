/*
 * Builds Qt widgets from ControlSpec entries. Each factory sets the spec's name as the object
 * name, then applies the spec's items, caption, index, checked state, number or date. findSpec
 * looks up a spec by name and throws when it is absent. ListBox stops a focus change from
 * inventing a current row, and the date picker shows the user's short date format after converting
 * it to Qt's pattern letters.
 */
#include "dialogs/specwidgets.h"

#include "base/dates.h"
#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "render/qtext.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QItemSelectionModel>
#include <QSpinBox>

#include <limits>
#include <stdexcept>
#include <string>

namespace skyledger {

namespace {

QStringList specItems(const ControlSpec& spec)
{
    QStringList items;
    // Items are converted in order, so an index in the widget equals the same index in spec.items.
    for (const std::string& item : spec.items)
        items << fromCp(item);
    return items;
}

// Delphi-style "dd.mm.yyyy" to Qt's "dd.MM.yyyy": only the month letters differ.
QString qtDateFormat(std::string_view pattern)
{
    QString format = fromCp(pattern);
    // Every lowercase m becomes M, so "dd.mm.yyyy" turns into "dd.MM.yyyy".
    format.replace(QLatin1Char('m'), QLatin1Char('M'));
    return format;
}

} // namespace

void ListBox::focusInEvent(QFocusEvent* event)
{
    // This is read before the base handler runs, because the base handler is the one that may set
    // a current row.
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    // If the focus made a row current where there was none, and that row is not selected, the
    // current index is cleared. NoUpdate leaves the selection itself untouched.
    if (!hadCurrent && currentIndex().isValid() && !currentItem()->isSelected())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

const ControlSpec& findSpec(const std::vector<ControlSpec>& specs, std::string_view name)
{
    // This is a linear scan, and the first spec with the name wins if names repeat.
    for (const ControlSpec& s : specs)
        if (s.name == name)
            return s;
    throw std::logic_error("no control spec " + std::string(name));
}

QString specCaption(const ControlSpec& spec)
{
    return fromCp(spec.caption);
}

QListWidget* makeListBox(const ControlSpec& spec, QWidget* parent)
{
    auto* list = new ListBox(parent);
    list->setObjectName(fromCp(spec.name));
    list->addItems(specItems(spec));
    // An index outside the rows, such as -1, gives an invalid current index, so the list starts
    // with no current row.
    list->setCurrentRow(static_cast<int>(spec.index));
    return list;
}

RadioGroup* makeRadioGroup(const ControlSpec& spec, QWidget* parent)
{
    auto* group = new RadioGroup(specCaption(spec), specItems(spec), parent);
    group->setObjectName(fromCp(spec.name));
    group->setItemIndex(static_cast<int>(spec.index));
    return group;
}

QCheckBox* makeCheckBox(const ControlSpec& spec, QWidget* parent)
{
    auto* box = new QCheckBox(specCaption(spec), parent);
    box->setObjectName(fromCp(spec.name));
    box->setChecked(spec.checked);
    return box;
}

QSpinBox* makeWholeNumberEdit(const ControlSpec& spec, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(fromCp(spec.name));
    // The full int range is allowed, so whatever number the spec holds is not clamped by the box.
    spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    spin->setValue(static_cast<int>(spec.number));
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin->setMinimumWidth(120);
    return spin;
}

QDateTimeEdit* makeDatePicker(const ControlSpec& spec, QWidget* parent)
{
    auto* picker = new QDateTimeEdit(parent);
    picker->setObjectName(fromCp(spec.name));
    picker->setDisplayFormat(qtDateFormat(getFormatSettings().shortDateFormat));
    picker->setCalendarPopup(true);
    // Qt's default minimum date is far later than this, so lowering it lets much earlier days be
    // entered.
    picker->setMinimumDate(QDate(100, 1, 1));
    picker->setDateTime(fromDayNumber(spec.number));
    return picker;
}

} // namespace skyledger
