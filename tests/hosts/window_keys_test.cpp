// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_keys.h"

#include <gtest/gtest.h>

namespace {

using hosts::KeyAction;
using platform::CharKey;
using platform::ExtendedKey;

// Checks how hosts::TranslateKey turns SDL key symbols into what the program receives: a key, a
// break, a fullscreen toggle or nothing. Keysym builds the input by hand, so no window or event
// queue is needed, and a single loop compares each row of a table with its expected result. A row
// that expects std::nullopt is a key press that must produce no action.
SDL_Keysym Keysym(SDL_Keycode sym, uint16_t mod = KMOD_NONE, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Keysym keysym{};
  keysym.sym = sym;
  keysym.mod = mod;
  keysym.scancode = scancode;
  return keysym;
}

TEST(WindowKeysTest, KeysBecomeWhatThePcDelivers) {
  const KeyAction kBreak{KeyAction::Kind::Break, {}};
  const KeyAction kFullscreen{KeyAction::Kind::ToggleFullscreen, {}};
  auto key = [](platform::Key k) { return KeyAction{KeyAction::Kind::Key, k}; };
  struct Case {
    SDL_Keysym keysym;
    std::optional<KeyAction> expected;
  };
  // The keypad row for 7 is tried twice with the same scancode, so that Num Lock alone decides
  // between Home and nothing. Return likewise changes meaning with Alt.
  const Case cases[] = {
      {Keysym(SDLK_RETURN), key(CharKey(0x0D))},
      {Keysym(SDLK_KP_ENTER), key(CharKey(0x0D))},
      {Keysym(SDLK_BACKSPACE), key(CharKey(0x08))},
      {Keysym(SDLK_ESCAPE), key(CharKey(0x1B))},
      {Keysym(SDLK_UP), key(ExtendedKey(platform::kScanUp))},
      {Keysym(SDLK_PAGEDOWN), key(ExtendedKey(platform::kScanPageDown))},
      {Keysym(SDLK_DELETE), key(ExtendedKey(platform::kScanDelete))},
      {Keysym(SDLK_KP_7, KMOD_NONE, SDL_SCANCODE_KP_7), key(ExtendedKey(platform::kScanHome))},
      {Keysym(SDLK_KP_7, KMOD_NUM, SDL_SCANCODE_KP_7), std::nullopt},  // a digit, as text
      {Keysym(SDLK_c, KMOD_LCTRL), kBreak},
      {Keysym(SDLK_PAUSE, KMOD_RCTRL), kBreak},
      {Keysym(SDLK_PAUSE), std::nullopt},
      {Keysym(SDLK_RETURN, KMOD_LALT), kFullscreen},
      {Keysym(SDLK_F11), kFullscreen},
      {Keysym(SDLK_a), std::nullopt},  // letters come as text
  };
  for (const Case& c : cases) {
    // EXPECT lets the loop go on after a mismatch, so the message has to say which key and
    // modifiers failed.
    EXPECT_EQ(hosts::TranslateKey(c.keysym), c.expected)
        << SDL_GetKeyName(c.keysym.sym) << " mod " << c.keysym.mod;
  }
}

}  // namespace
