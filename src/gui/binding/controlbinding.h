#pragma once
// Builds the control-state store's control list from a window's widgets: every child with an
// object name and a kind the store knows, in creation order. Object names are the settings keys.

#include "settings/controlstates.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class QObject;
class QWidget;

namespace skyledger {

class ControlBinding {
public:
    explicit ControlBinding(QObject* window);
    ~ControlBinding();
    ControlBinding(const ControlBinding&) = delete;
    ControlBinding& operator=(const ControlBinding&) = delete;

    const ControlList& controls() const { return m_list; }

private:
    std::vector<std::unique_ptr<Control>> m_controls;
    ControlList m_list;
};

// Day numbers (days since 1899-12-30 with the time as fraction) and Qt date-times.
double toDayNumber(const QDateTime& dateTime);
QDateTime fromDayNumber(double dayNumber);

// Restore and save with the settings file; the section is `name` cut at "_".
bool restoreWindowControls(QObject* window, const QString& name, const fs::path& settingsFile);
void saveWindowControls(QObject* window, const QString& name, const fs::path& settingsFile);
// Size and place of a top-level window, clamped to its screen (render/windowplace.h); returns the stored maximised
// state.
bool restoreWindowPosition(QWidget* window, const QString& name, const fs::path& settingsFile);
void saveWindowPosition(QWidget* window, const QString& name, const fs::path& settingsFile);

} // namespace skyledger
