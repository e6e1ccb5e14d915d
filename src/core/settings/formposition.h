#pragma once
// A window's size and place in the settings file, clamped to the screen on the way back.

#include "settings/inifile.h"

#include <optional>
#include <string_view>

namespace skyledger {

struct WindowGeometry {
    long width = 0;
    long height = 0;
    long left = 0;
    long top = 0;
};

// Our own key beside the four: 1 when the window was maximised (the four then hold the size and
// place it comes back to).
inline constexpr std::string_view kMaximizedKey = "Maximized";

// Section named exactly like the window: "Width", "Height", "Left", "Top". Creates the file's
// folder when missing; returns false when the file cannot be written.
// With `maximized`, writes kMaximizedKey too.
bool saveFormPosition(const fs::path& file, std::string_view window, const WindowGeometry& geometry,
                      std::optional<bool> maximized = std::nullopt);
// Each value defaults to `current` and is clamped to a screen of screenWidth x screenHeight.
WindowGeometry restoreFormPosition(const fs::path& file, std::string_view window, const WindowGeometry& current,
                                   long screenWidth, long screenHeight);

// The window's frame is `frameWidth` x `frameHeight` pixels larger than its stored size. Shortens
// the window and moves it up so that top + height of the frame stay inside a screen of
// `screenHeight`; the top stays at 0 or below.
WindowGeometry keepInsideScreen(WindowGeometry g, long frameHeight, long screenHeight);

bool restoreFormMaximized(const fs::path& file, std::string_view window);

} // namespace skyledger
