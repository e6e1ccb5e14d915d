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
const ControlSpec& findSpec(const std::vector<ControlSpec>& specs, std::string_view name);
QString specCaption(const ControlSpec& spec);

QListWidget* makeListBox(const ControlSpec& spec, QWidget* parent);
RadioGroup* makeRadioGroup(const ControlSpec& spec, QWidget* parent);
QCheckBox* makeCheckBox(const ControlSpec& spec, QWidget* parent);
QSpinBox* makeWholeNumberEdit(const ControlSpec& spec, QWidget* parent);
// Shows the date in the user's short date format; the time of day stays in the value.
QDateTimeEdit* makeDatePicker(const ControlSpec& spec, QWidget* parent);

} // namespace skyledger
