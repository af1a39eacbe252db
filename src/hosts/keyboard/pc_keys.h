// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "platform/keys.h"

namespace hosts {

// A key pressed on a keyboard of today, as a host's input library names it:
// what the key means in the layout in force, where it lies on the keypad
// (the keypad's keys mean an editing key while Num Lock is off) and the
// modifiers held. Letters and signs are not named: they come as typed text,
// already composed.
struct PressedKey {
  enum class Name : uint8_t {
    Other,
    Enter,
    Backspace,
    Escape,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    F11,
    C,
    Pause
  };
  enum class Keypad : uint8_t { None, Kp0, Kp1, Kp2, Kp3, Kp4, Kp6, Kp7, Kp8, Kp9, Period };
  Name name = Name::Other;
  Keypad keypad = Keypad::None;
  bool ctrl = false;
  bool alt = false;
  bool num_lock = false;
};

// What a pressed key means to the emulated PC.
struct KeyAction {
  enum class Kind { Key, Break, ToggleFullscreen };
  Kind kind = Kind::Key;
  platform::Key key{};
  friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

// Enter, Backspace, Esc and the editing keys as the PC delivers them (the
// keypad's too while Num Lock is off); Ctrl+C and Ctrl+Break as Ctrl+Break;
// Alt+Enter and F11 switch full screen. Nothing for other keys.
std::optional<KeyAction> TranslatePressedKey(const PressedKey& pressed);

}  // namespace hosts
