/*
 * Stores a window's size and place in an INI section named after the window and reads them back
 * clamped to the screen. saveFormPosition writes the four keys and, when asked, the maximised
 * flag; restoreFormPosition and restoreFormMaximized read them back, and keepInsideScreen then
 * trims a restored geometry once the frame height is known.
 */
#include "settings/formposition.h"

#include <algorithm>

namespace skyledger {

bool saveFormPosition(const fs::path& file, std::string_view window, const WindowGeometry& geometry,
                      std::optional<bool> maximized)
{
    try {
        std::error_code ec;
        // Only a non-empty parent that is not yet a folder is created; a bare file name needs no
        // folder.
        if (const fs::path folder = file.parent_path(); !folder.empty() && !fs::is_directory(folder, ec)) {
            fs::create_directories(folder, ec);
            if (ec)
                return false;
        }
        IniFile ini(file);
        ini.writeInteger(window, "Width", geometry.width);
        ini.writeInteger(window, "Height", geometry.height);
        ini.writeInteger(window, "Left", geometry.left);
        ini.writeInteger(window, "Top", geometry.top);
        if (maximized)
            ini.writeInteger(window, kMaximizedKey, *maximized ? 1 : 0);
        ini.save();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

WindowGeometry restoreFormPosition(const fs::path& file, std::string_view window, const WindowGeometry& current,
                                   long screenWidth, long screenHeight)
{
    // The order of the min and max matters on screens smaller than the window.
    const IniFile ini(file);
    WindowGeometry g;
    g.width = ini.readInteger(window, "Width", current.width);
    // Width is capped first and raised last, height the other way round. Example with a 40 x 40
    // screen and 500 stored: width min(8, 500) = 8 then max(8, 32) = 32; height max(500, 32) = 500
    // then min(8, 500) = 8.
    g.width = std::min(screenWidth - 32, g.width);
    g.width = std::max(g.width, 32L);
    g.height = ini.readInteger(window, "Height", current.height);
    g.height = std::max(g.height, 32L);
    g.height = std::min(screenHeight - 32, g.height);
    g.left = ini.readInteger(window, "Left", current.left);
    g.left = std::max(g.left, 0L);
    g.left = std::min(g.left, screenWidth - 32);
    g.top = ini.readInteger(window, "Top", current.top);
    g.top = std::max(g.top, 0L);
    g.top = std::min(g.top, screenHeight - 32);
    return g;
}

WindowGeometry keepInsideScreen(WindowGeometry g, long frameHeight, long screenHeight)
{
    g.height = std::max(std::min(g.height, screenHeight - frameHeight), 32L);
    // Example: screen 800, frame 30, height 900, top 100: height min(900, 770) = 770, top min(100,
    // 800 - 30 - 770 = 0) = 0.
    g.top = std::max(std::min(g.top, screenHeight - frameHeight - g.height), 0L);
    return g;
}

bool restoreFormMaximized(const fs::path& file, std::string_view window)
{
    return IniFile(file).readInteger(window, kMaximizedKey, 0) == 1;
}

} // namespace skyledger
