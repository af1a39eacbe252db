// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/keyboard/dom_keys.h"

#include <gtest/gtest.h>

namespace {

using hosts::KeyAction;
using platform::CharKey;
using platform::ExtendedKey;

// The page's key events mean what the same keys mean in the window.
TEST(DomKeysTest, PageKeysBecomeWhatThePcDelivers) {
  // The two actions that carry no key keep an empty one, so a translation that left a stray key in
  // them would fail the comparison.
  const KeyAction kBreak{KeyAction::Kind::Break, {}};
  const KeyAction kFullscreen{KeyAction::Kind::ToggleFullscreen, {}};
  auto key = [](platform::Key k) { return KeyAction{KeyAction::Kind::Key, k}; };
  // One press as the page reports it, `key` beside `code`, with the action it must give;
  // std::nullopt means that the press gives none.
  struct Case {
    const char* key;
    const char* code;
    bool ctrl, alt, num_lock;
    std::optional<KeyAction> expected;
  };
  // Rows that differ in a single input show what decides. Enter gives 0x0D, but with alt set it
  // toggles fullscreen; Pause is a Break only with ctrl; Numpad7 is Home while num_lock is false,
  // even if `key` is "Unidentified".
  const Case cases[] = {
      {"Enter", "Enter", false, false, true, key(CharKey(0x0D))},
      {"Enter", "NumpadEnter", false, false, true, key(CharKey(0x0D))},
      {"Backspace", "Backspace", false, false, true, key(CharKey(0x08))},
      {"Escape", "Escape", false, false, true, key(CharKey(0x1B))},
      {"ArrowUp", "ArrowUp", false, false, true, key(ExtendedKey(platform::kScanUp))},
      {"PageDown", "PageDown", false, false, true, key(ExtendedKey(platform::kScanPageDown))},
      {"Delete", "Delete", false, false, true, key(ExtendedKey(platform::kScanDelete))},
      {"Home", "Numpad7", false, false, false, key(ExtendedKey(platform::kScanHome))},
      {"Unidentified", "Numpad7", false, false, false, key(ExtendedKey(platform::kScanHome))},
      {"7", "Numpad7", false, false, true, std::nullopt},  // a digit, as text
      {"c", "KeyC", true, false, true, kBreak},
      {"с", "KeyC", true, false, true, kBreak},  // a Cyrillic layout
      {"Pause", "Pause", true, false, true, kBreak},
      {"Cancel", "Pause", true, false, true, kBreak},
      {"Pause", "Pause", false, false, true, std::nullopt},
      {"Enter", "Enter", false, true, true, kFullscreen},
      {"F11", "F11", false, false, true, kFullscreen},
      {"a", "KeyA", false, false, true, std::nullopt},  // letters come as text
      {"ñ", "Semicolon", false, false, true, std::nullopt},
  };
  for (const Case& c : cases) {
    // The optionals are compared whole, so an action where none is due fails just as a missing one
    // does. EXPECT_EQ lets the remaining rows run after a failure.
    EXPECT_EQ(hosts::TranslatePressedKey(hosts::DomPressedKey(c.key, c.code, c.ctrl, c.alt, c.num_lock)),
              c.expected)
        << c.key << " " << c.code;
  }
}

}  // namespace
