#pragma once
// The command set of the menu bar in one table: every menu and item in its order, with caption,
// shortcut and object name. The main window builds the menus from it; the menu classes connect
// the items they handle, and an item no class handles is not shown.

#include <QKeySequence>
#include <QString>

#include <span>

namespace skyledger {

struct MenuSpec {
    const char* title; // menu captions and item captions are translated in context "Menu"
};

struct MenuItemSpec {
    int menu;         // index into menuBarSpec()
    const char* name; // object name, the name in the command table; null for a check mark, whose
                      // name is the next of its settings keys (kToggleKeys)
    const char* caption;
    const char* shortcut = nullptr; // portable text ("Ctrl+Alt+Y"); none when null
    bool separatorBefore = false;
    bool checkable = false;
};

// A second key for an item whose shortcut desktops take for themselves (Ctrl+Alt+L locks the
// screen, Ctrl+Alt+T opens a terminal).
struct AlternateShortcut {
    const char* name;
    const char* shortcut;
};

std::span<const MenuSpec> menuBarSpec();
std::span<const AlternateShortcut> alternateShortcuts();
std::span<const MenuItemSpec> menuItemSpecs();

// The menus, by title, in the order of the menu bar.
enum MenuIndex : int {
    FileMenuIndex,
    SelectionMenuIndex,
    EditMenuIndex,
    SortingMenuIndex,
    ExportMenuIndex,
    SpecialsMenuIndex,
    HtmlSummaryMenuIndex,
    CsvSummaryMenuIndex,
    ChartsMenuIndex,
    ScriptMenuIndex,
    SettingsMenuIndex,
    HelpMenuIndex,
};

} // namespace skyledger
