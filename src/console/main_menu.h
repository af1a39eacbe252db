// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace console {

// The menu's entries, numbered from the top.
enum class MenuChoice { MenuStart = 1, MenuIntroduction = 2, MenuAdvice = 3, MenuQuit = 4 };
using enum MenuChoice;

// The entry's number, 1 at the top.
constexpr int EntryNumber(MenuChoice choice) { return static_cast<int>(choice); }

// Frames the menu's entries for the display: stone pieces of the program's
// font on an EGA-class display, plain blocks elsewhere. Runs once at
// start-up, before the first Menu.
void PrepareMenu();
// The main menu with its top-left corner at (column, row) of the console
// window: Up and Down move the selection round the four entries, Enter
// chooses. Returns the chosen entry.
MenuChoice Menu(int column, int row);

}  // namespace console
