#pragma once
// A window's size and place in the settings file, clamped to the screen on the way back.

#include "settings/inifile.h"

#include <string_view>

namespace skyledger {

struct WindowGeometry {
    long width = 0;
    long height = 0;
    long left = 0;
    long top = 0;
};

// Section named exactly like the window: "Width", "Height", "Left", "Top". Creates the file's
// folder when missing; returns false when the file cannot be written.
bool saveFormPosition(const fs::path& file, std::string_view window, const WindowGeometry& geometry);
// Each value defaults to `current` and is clamped to a screen of screenWidth x screenHeight.
WindowGeometry restoreFormPosition(const fs::path& file, std::string_view window, const WindowGeometry& current,
                                   long screenWidth, long screenHeight);

} // namespace skyledger
