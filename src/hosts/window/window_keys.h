// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/keys.h"

namespace hosts {

// What a key pressed in the window means. Letters and signs come from the
// window's text input instead, already composed.
struct WindowKey {
  enum class Kind { Key, Break, ToggleFullscreen };
  Kind kind = Kind::Key;
  platform::Key key{};
  friend bool operator==(const WindowKey&, const WindowKey&) = default;
};

// Enter, Backspace, Esc and the editing keys as the PC delivers them (the
// keypad's too while Num Lock is off); Ctrl+C and Ctrl+Break as Ctrl+Break;
// Alt+Enter and F11 switch full screen. Nothing for other keys.
std::optional<WindowKey> TranslateKey(const SDL_Keysym& keysym);

}  // namespace hosts
