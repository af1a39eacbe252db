// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_keys.h"

namespace hosts {
namespace {

using platform::ExtendedKey;

WindowKey Pressed(platform::Key key) { return {WindowKey::Kind::Key, key}; }

std::optional<uint8_t> EditingScan(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_UP: return platform::kScanUp;
    case SDLK_DOWN: return platform::kScanDown;
    case SDLK_LEFT: return platform::kScanLeft;
    case SDLK_RIGHT: return platform::kScanRight;
    case SDLK_HOME: return platform::kScanHome;
    case SDLK_END: return platform::kScanEnd;
    case SDLK_PAGEUP: return platform::kScanPageUp;
    case SDLK_PAGEDOWN: return platform::kScanPageDown;
    case SDLK_INSERT: return platform::kScanInsert;
    case SDLK_DELETE: return platform::kScanDelete;
    default: return std::nullopt;
  }
}

// The keypad's second meaning, by the key's place on the keyboard.
std::optional<uint8_t> KeypadScan(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_KP_8: return platform::kScanUp;
    case SDL_SCANCODE_KP_2: return platform::kScanDown;
    case SDL_SCANCODE_KP_4: return platform::kScanLeft;
    case SDL_SCANCODE_KP_6: return platform::kScanRight;
    case SDL_SCANCODE_KP_7: return platform::kScanHome;
    case SDL_SCANCODE_KP_1: return platform::kScanEnd;
    case SDL_SCANCODE_KP_9: return platform::kScanPageUp;
    case SDL_SCANCODE_KP_3: return platform::kScanPageDown;
    case SDL_SCANCODE_KP_0: return platform::kScanInsert;
    case SDL_SCANCODE_KP_PERIOD: return platform::kScanDelete;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<WindowKey> TranslateKey(const SDL_Keysym& keysym) {
  const bool ctrl = (keysym.mod & KMOD_CTRL) != 0;
  const bool alt = (keysym.mod & KMOD_ALT) != 0;
  const bool enter = keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER;
  if (ctrl && (keysym.sym == SDLK_c || keysym.sym == SDLK_PAUSE)) {
    return WindowKey{WindowKey::Kind::Break, {}};
  }
  if (keysym.sym == SDLK_F11 || (alt && enter)) return WindowKey{WindowKey::Kind::ToggleFullscreen, {}};
  if (enter) return Pressed(platform::CharKey(platform::kKeyEnter));
  if (keysym.sym == SDLK_BACKSPACE) return Pressed(platform::CharKey(platform::kKeyBackspace));
  if (keysym.sym == SDLK_ESCAPE) return Pressed(platform::CharKey(platform::kKeyEscape));
  if (auto scan = EditingScan(keysym.sym)) return Pressed(ExtendedKey(*scan));
  if ((keysym.mod & KMOD_NUM) == 0) {
    if (auto scan = KeypadScan(keysym.scancode)) return Pressed(ExtendedKey(*scan));
  }
  return std::nullopt;
}

}  // namespace hosts
