// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace console {

enum MenuChoice { MenuStart = 1, MenuIntroduction = 2, MenuAdvice = 3, MenuQuit = 4 };

// Frames the menu's entries for the display: stone pieces of the program's
// font on an EGA-class display, plain blocks elsewhere. Runs once at
// start-up, before the first Menu.
void PrepareMenu();
// The main menu with its top-left corner at (column, row) of the console
// window: Up and Down move the selection round the four entries, Enter
// chooses. Returns the chosen entry, a MenuChoice.
int Menu(int column, int row);

}  // namespace console
