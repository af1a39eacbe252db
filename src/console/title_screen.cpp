#include "console/title_screen.h"

namespace console {

void PrepareMenu() {}

void TitleScreen() {}

int Menu(int, int) { return MenuStart; }

}  // namespace console
