// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <SDL.h>

#include <optional>

#include "hosts/keyboard/pc_keys.h"

namespace hosts {

// What a key pressed in the window means: an SDL key event through the
// keyboard table every host shares. Letters and signs come from the
// window's text input instead, already composed.
std::optional<KeyAction> TranslateKey(const SDL_Keysym& keysym);

}  // namespace hosts
