#pragma once

#include <memory>

#include "console/screen_window.h"

namespace console {

// Seeds the random generator, sets the 80x25 colour text mode and loads the
// program's own font where the display can show it.
void LoadConsoleFont();
bool HasEgaDisplay();
// The game window for this display.
std::unique_ptr<ScreenWindow> MakeWindow(platform::WindowRect bounds);

}  // namespace console
