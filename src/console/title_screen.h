#pragma once

namespace console {

enum MenuChoice { MenuStart = 1, MenuIntroduction = 2, MenuAdvice = 3, MenuQuit = 4 };

// Draws the menu's frame once at start-up.
void PrepareMenu();
// The animated title shown when the program starts without parameters.
void TitleScreen();
// The main menu with its top-left corner at (column, row); the chosen entry.
int Menu(int column, int row);

}  // namespace console
