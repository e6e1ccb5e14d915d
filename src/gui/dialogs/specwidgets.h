#pragma once
// Widgets made from the core's control specs, so that a dialog's names, captions, items and
// designed values are the ones the command line replays scripts with.

#include "selection/dialogcontrols.h"

#include <QListWidget>
#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

class QCheckBox;
class QDateTimeEdit;
class QSpinBox;
class QWidget;

namespace skyledger {

class RadioGroup;

// A list box whose current row is only what the user or a restore chose. Qt makes the first row
// current when a list without one gets the focus; the stored index would then name a choice (a
// field, a sort order) the user never made.
class ListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// The ControlSpec named `name`; a missing one is a programming error (throws std::logic_error).
const ControlSpec& FindSpec(const std::vector<ControlSpec>& specs, std::string_view name);
QString SpecCaption(const ControlSpec& spec);

QListWidget* MakeListBox(const ControlSpec& spec, QWidget* parent);
RadioGroup* MakeRadioGroup(const ControlSpec& spec, QWidget* parent);
QCheckBox* MakeCheckBox(const ControlSpec& spec, QWidget* parent);
QSpinBox* MakeWholeNumberEdit(const ControlSpec& spec, QWidget* parent);
// Shows the date in the user's short date format; the time of day stays in the value.
QDateTimeEdit* MakeDatePicker(const ControlSpec& spec, QWidget* parent);

} // namespace skyledger
