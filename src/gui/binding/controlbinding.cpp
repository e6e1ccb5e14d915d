/*
 * Wraps a window's named Qt widgets and checkable actions in the Control interface of the
 * control-state store, so that their states can be saved to and restored from the settings file
 * under each object name. makeControl picks a wrapper by the object's type, collect walks the
 * object tree to build the list, and ControlBinding owns the wrappers for as long as the list is
 * used. Date-time controls exchange day numbers counted from 30 December 1899. Window size and
 * place go through the stored form position, given the screen's size.
 */
#include "binding/controlbinding.h"

#include "binding/widgets.h"
#include "render/qtext.h"
#include "settings/formposition.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QWidget>

#include <limits>

namespace skyledger {

namespace {

// Common part of the wrappers: the name is the object name converted with toCp, the kind is fixed
// by makeControl, and the wrapper never deletes the widget it points to.
template <typename W> class WidgetControl : public Control {
public:
    WidgetControl(W* widget, ControlKind kind) : m_widget(widget), m_kind(kind) {}
    std::string name() const override { return toCp(m_widget->objectName()); }
    ControlKind kind() const override { return m_kind; }

protected:
    W* m_widget;
    ControlKind m_kind;
};

class LineEditControl : public WidgetControl<QLineEdit> {
public:
    using WidgetControl::WidgetControl;
    std::string text() const override { return toCp(m_widget->text()); }
    void setText(const std::string& t) override { m_widget->setText(fromCp(t)); }
};

class PathEditControl : public WidgetControl<PathEdit> {
public:
    using WidgetControl::WidgetControl;
    std::string text() const override { return toCp(m_widget->path()); }
    void setText(const std::string& t) override { m_widget->setPath(fromCp(t)); }
};

class MemoControl : public WidgetControl<QWidget> {
public:
    using WidgetControl::WidgetControl;
};

class ComboControl : public WidgetControl<QComboBox> {
public:
    using WidgetControl::WidgetControl;
    std::string text() const override { return toCp(m_widget->currentText()); }
    // An editable box takes any text; a fixed one selects an item with that text and otherwise
    // keeps its selection.
    void setText(const std::string& t) override
    {
        const QString text = fromCp(t);
        if (m_widget->isEditable()) {
            m_widget->setEditText(text);
        } else if (const int i = m_widget->findText(text); i >= 0) {
            m_widget->setCurrentIndex(i);
        }
    }
    long index() const override { return m_widget->currentIndex(); }
    void setIndex(long i) override
    {
        // -1 clears the selection; an index beyond the items is ignored.
        if (i >= -1 && i < m_widget->count())
            m_widget->setCurrentIndex(static_cast<int>(i));
    }
};

class CheckBoxControl : public WidgetControl<QCheckBox> {
public:
    using WidgetControl::WidgetControl;
    bool checked() const override { return m_widget->isChecked(); }
    void setChecked(bool c) override { m_widget->setChecked(c); }
};

class RadioGroupControl : public WidgetControl<RadioGroup> {
public:
    using WidgetControl::WidgetControl;
    long index() const override { return m_widget->itemIndex(); }
    // Passed on unchecked; RadioGroup clears its choice for an index without a button.
    void setIndex(long i) override { m_widget->setItemIndex(static_cast<int>(i)); }
};

class ListBoxControl : public WidgetControl<QListWidget> {
public:
    using WidgetControl::WidgetControl;
    long index() const override { return m_widget->currentRow(); }
    void setIndex(long i) override
    {
        // As with the combo box, -1 clears the current row and an index out of range is ignored.
        if (i >= -1 && i < m_widget->count())
            m_widget->setCurrentRow(static_cast<int>(i));
    }
};

class CheckListControl : public WidgetControl<CheckListBox> {
public:
    using WidgetControl::WidgetControl;
    int itemCount() const override { return m_widget->count(); }
    bool itemChecked(int i) const override { return m_widget->isItemChecked(i); }
    void setItemChecked(int i, bool c) override { m_widget->setItemChecked(i, c); }
};

class ActionControl : public WidgetControl<QAction> {
public:
    using WidgetControl::WidgetControl;
    bool checked() const override { return m_widget->isChecked(); }
    void setChecked(bool c) override { m_widget->setChecked(c); }
};

class DateTimeControl : public WidgetControl<QDateTimeEdit> {
public:
    using WidgetControl::WidgetControl;
    // The picker's date and time as a day number: 1 January 1900 at noon is 2.5.
    double number() const override { return toDayNumber(m_widget->dateTime()); }
    void setNumber(double n) override { m_widget->setDateTime(fromDayNumber(n)); }
};

class SliderControl : public WidgetControl<QSlider> {
public:
    using WidgetControl::WidgetControl;
    // The slider's position is what is stored as its index.
    long index() const override { return m_widget->value(); }
    void setIndex(long i) override { m_widget->setValue(static_cast<int>(i)); }
};

// Whether a stored number can become an int: converting one beyond int would be undefined, so such
// a number (and NaN) keeps the control's value, as the command line's settings reader does.
bool fitsInt(double value)
{
    // Both bounds are inclusive: 2147483647 fits, 2147483648 does not.
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

class SpinControl : public WidgetControl<QAbstractSpinBox> {
public:
    using WidgetControl::WidgetControl;
    double number() const override
    {
        // A double spin box is tried first, then an integer one; any other spin box reports 0.
        if (auto* d = qobject_cast<QDoubleSpinBox*>(m_widget))
            return d->value();
        if (auto* i = qobject_cast<QSpinBox*>(m_widget))
            return i->value();
        return 0;
    }
    void setNumber(double n) override
    {
        // A value that does not fit an int leaves an integer spin box unchanged; a double one
        // takes any value.
        if (auto* d = qobject_cast<QDoubleSpinBox*>(m_widget))
            d->setValue(n);
        else if (auto* i = qobject_cast<QSpinBox*>(m_widget); i && fitsInt(n))
            i->setValue(static_cast<int>(n)); // the spin box takes it into its range
    }
};

std::unique_ptr<Control> makeControl(QObject* object)
{
    // Order matters: QDateTimeEdit is itself a QAbstractSpinBox and must be matched before the
    // spin box case, and CheckListBox, a QListWidget, before the list box case.
    if (auto* w = qobject_cast<QDateTimeEdit*>(object))
        return std::make_unique<DateTimeControl>(w, ControlKind::DateTimePicker);
    if (auto* w = qobject_cast<QAbstractSpinBox*>(object))
        return std::make_unique<SpinControl>(w, ControlKind::ValidateEdit);
    if (auto* w = qobject_cast<QLineEdit*>(object))
        return std::make_unique<LineEditControl>(w, ControlKind::Edit);
    if (auto* w = qobject_cast<PathEdit*>(object))
        return std::make_unique<PathEditControl>(w, ControlKind::PathEdit);
    if (auto* w = qobject_cast<QComboBox*>(object))
        return std::make_unique<ComboControl>(w, ControlKind::ComboBox);
    if (auto* w = qobject_cast<QCheckBox*>(object))
        return std::make_unique<CheckBoxControl>(w, ControlKind::CheckBox);
    if (auto* w = qobject_cast<RadioGroup*>(object))
        return std::make_unique<RadioGroupControl>(w, ControlKind::RadioGroup);
    if (auto* w = qobject_cast<CheckListBox*>(object))
        return std::make_unique<CheckListControl>(w, ControlKind::CheckListBox);
    if (auto* w = qobject_cast<QListWidget*>(object))
        return std::make_unique<ListBoxControl>(w, ControlKind::ListBox);
    // Only checkable actions carry a state; other actions are not controls, and collect looks into
    // their children instead.
    if (auto* w = qobject_cast<QAction*>(object); w && w->isCheckable())
        return std::make_unique<ActionControl>(w, ControlKind::MenuItem);
    if (auto* w = qobject_cast<QSlider*>(object))
        return std::make_unique<SliderControl>(w, ControlKind::TrackBar);
    // Text editors get a wrapper without overrides of its own.
    if (qobject_cast<QPlainTextEdit*>(object) || qobject_cast<QTextEdit*>(object))
        return std::make_unique<MemoControl>(static_cast<QWidget*>(object), ControlKind::Memo);
    return nullptr;
}

// Depth-first in child order, which is creation order; the insides of a known control
// (a spin box's line edit, a path edit's line edit) are not controls of their own.
void collect(QObject* parent, std::vector<std::unique_ptr<Control>>& out)
{
    for (QObject* child : parent->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->isWindow())
            continue; // a dialog owned by this window keeps its own section
        const QString name = child->objectName();
        // Unnamed objects and Qt's internal "qt_" objects are not controls, but their children are
        // still searched.
        if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_"))) {
            if (auto control = makeControl(child)) {
                out.push_back(std::move(control));
                continue;
            }
        }
        collect(child, out);
    }
}

const QDateTime& epochDateTime()
{
    // Day 0 of the day numbers, in UTC so that no time zone or daylight-saving shift enters the
    // arithmetic.
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return epoch;
}

} // namespace

ControlBinding::ControlBinding(QObject* window)
{
    // m_controls owns the wrappers and m_list holds plain pointers to them in the same order, so
    // the list is valid only while the binding lives.
    collect(window, m_controls);
    for (const auto& c : m_controls)
        m_list.push_back(c.get());
}

ControlBinding::~ControlBinding() = default;

double toDayNumber(const QDateTime& dateTime)
{
    // The wall-clock date and time are re-read as UTC, so the same local reading always gives the
    // same number whatever the zone or daylight saving.
    const QDateTime utc(dateTime.date(), dateTime.time(), Qt::UTC);
    return static_cast<double>(epochDateTime().msecsTo(utc)) / 86400000.0;
}

QDateTime fromDayNumber(double dayNumber)
{
    // Rounded to the nearest millisecond; the UTC fields are then taken as local time, which
    // undoes toDayNumber.
    const QDateTime utc = epochDateTime().addMSecs(static_cast<qint64>(std::llround(dayNumber * 86400000.0)));
    return QDateTime(utc.date(), utc.time());
}

bool restoreWindowControls(QObject* window, const QString& name, const fs::path& settingsFile)
{
    // The binding lives only for this call, long enough for the store to use its list.
    ControlBinding binding(window);
    return restoreControlStates(binding.controls(), settingsFile, toCp(name));
}

void saveWindowControls(QObject* window, const QString& name, const fs::path& settingsFile)
{
    ControlBinding binding(window);
    saveControlStates(binding.controls(), settingsFile, toCp(name));
}

void restoreWindowPosition(QWidget* window, const QString& name, const fs::path& settingsFile)
{
    // Falls back to the primary screen and, without any screen, to a 1280 by 800 area.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1280, 800);
    const QRect g = window->geometry();
    // The present geometry goes in as the starting values; the returned one is applied size first,
    // then place.
    const WindowGeometry current{g.width(), g.height(), g.x(), g.y()};
    const WindowGeometry r = restoreFormPosition(settingsFile, toCp(name), current, area.width(), area.height());
    window->resize(static_cast<int>(r.width), static_cast<int>(r.height));
    window->move(static_cast<int>(r.left), static_cast<int>(r.top));
}

void saveWindowPosition(QWidget* window, const QString& name, const fs::path& settingsFile)
{
    const QRect g = window->geometry();
    // Saved under the name as given, from geometry(), the area inside the window frame.
    saveFormPosition(settingsFile, toCp(name), {g.width(), g.height(), g.x(), g.y()});
}

} // namespace skyledger
