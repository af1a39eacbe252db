// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/keyboard/dom_keys.h"

#include <array>
#include <utility>

namespace hosts {
namespace {

using Name = PressedKey::Name;
using Keypad = PressedKey::Keypad;

// "Cancel" is what some systems call Ctrl+Pause.
constexpr std::array<std::pair<std::string_view, Name>, 20> kNames = {{
    {"Enter", Name::Enter},
    {"Backspace", Name::Backspace},
    {"Escape", Name::Escape},
    {"ArrowUp", Name::Up},
    {"ArrowDown", Name::Down},
    {"ArrowLeft", Name::Left},
    {"ArrowRight", Name::Right},
    {"Home", Name::Home},
    {"End", Name::End},
    {"PageUp", Name::PageUp},
    {"PageDown", Name::PageDown},
    {"Insert", Name::Insert},
    {"Delete", Name::Delete},
    {"F11", Name::F11},
    {"c", Name::C},
    {"C", Name::C},
    {"Pause", Name::Pause},
    {"Cancel", Name::Pause},
    {"Esc", Name::Escape},
    {"Del", Name::Delete},
}};

// The middle key, Numpad5, has no entry and so comes out as Keypad::None, like a key off the
// keypad.
constexpr std::array<std::pair<std::string_view, Keypad>, 10> kKeypad = {{
    {"Numpad0", Keypad::Kp0},
    {"Numpad1", Keypad::Kp1},
    {"Numpad2", Keypad::Kp2},
    {"Numpad3", Keypad::Kp3},
    {"Numpad4", Keypad::Kp4},
    {"Numpad6", Keypad::Kp6},
    {"Numpad7", Keypad::Kp7},
    {"Numpad8", Keypad::Kp8},
    {"Numpad9", Keypad::Kp9},
    {"NumpadDecimal", Keypad::Period},
}};

// A linear search for an exact match, case included, which is why the letter C is listed in both
// forms; `none` comes back when nothing matches.
template <typename T, size_t N>
T Find(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view name, T none) {
  for (const auto& [entry, value] : table) {
    if (entry == name) return value;
  }
  return none;
}

}  // namespace

PressedKey DomPressedKey(std::string_view key, std::string_view code, bool ctrl, bool alt, bool num_lock) {
  PressedKey pressed;
  pressed.name = Find(kNames, key, Name::Other);
  // On a layout without a Latin C, Ctrl+C is the key where C lies.
  if (pressed.name == Name::Other && ctrl && code == "KeyC") pressed.name = Name::C;
  // The key's place is asked only after its meaning gave no name, so a named meaning wins over the
  // place.
  if (pressed.name == Name::Other && code == "Pause") pressed.name = Name::Pause;
  // Looked up whatever the name is: Numpad8 with Num Lock off may arrive as "ArrowUp" and sets
  // both Up and Kp8, while with Num Lock on its key is "8", which leaves the name at Other and
  // only Kp8 set.
  pressed.keypad = Find(kKeypad, code, Keypad::None);
  pressed.ctrl = ctrl;
  pressed.alt = alt;
  pressed.num_lock = num_lock;
  return pressed;
}

}  // namespace hosts
