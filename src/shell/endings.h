// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "console/screen_window.h"
#include "world/thing.h"

namespace shell {

// The two ends of a game, said by the game object into the window.
void WinningEnding(const world::Thing& game, console::ScreenWindow& window);
void DeathEnding(const world::Thing& game);

}  // namespace shell
