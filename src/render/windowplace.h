#pragma once
// A window's size, place and maximised state in the settings file. The place is the frame's
// top-left corner (pos(), what move() sets) and the size the client area's (size(), what
// resize() sets), so that saving and restoring under a window manager leave the window where it was.

#include "base/files.h"

#include <string_view>

class QWidget;

namespace skyledger {

// Sets size and place from the section `section` (clamped to the screen, top + height inside
// it); a window never placed before keeps the place the window manager gives it. Returns the stored maximised state,
// which the caller applies when it shows the window.
bool restoreWindowPlace(QWidget* window, std::string_view section, const fs::path& settingsFile);
// A maximised window stores the size and place it comes back to, and Maximized=1.
void saveWindowPlace(const QWidget* window, std::string_view section, const fs::path& settingsFile);
// Once the window manager has framed a shown window: moves it up when the frame ends below the
// screen.
void keepFrameOnScreen(QWidget* window);

} // namespace skyledger
