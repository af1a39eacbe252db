#include "console/atmosphere_window.h"

namespace console {

void LoadConsoleFont() {
  platform::Randomize();
  platform::SetTextMode();
}

bool HasEgaDisplay() { return platform::Display().ega_class; }

std::unique_ptr<ScreenWindow> MakeWindow(platform::WindowRect bounds) {
  return std::make_unique<ScreenWindow>(bounds);
}

}  // namespace console
