// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/keyboard/pc_keys.h"

namespace hosts {
namespace {

using Name = PressedKey::Name;
using Keypad = PressedKey::Keypad;

KeyAction Pressed(platform::Key key) { return {KeyAction::Kind::Key, key}; }

std::optional<uint8_t> EditingScan(Name name) {
  switch (name) {
    case Name::Up:
      return platform::kScanUp;
    case Name::Down:
      return platform::kScanDown;
    case Name::Left:
      return platform::kScanLeft;
    case Name::Right:
      return platform::kScanRight;
    case Name::Home:
      return platform::kScanHome;
    case Name::End:
      return platform::kScanEnd;
    case Name::PageUp:
      return platform::kScanPageUp;
    case Name::PageDown:
      return platform::kScanPageDown;
    case Name::Insert:
      return platform::kScanInsert;
    case Name::Delete:
      return platform::kScanDelete;
    // Also reached by C and Pause pressed without Ctrl, which then yield no action at all.
    default:
      return std::nullopt;
  }
}

// The keypad's second meaning, by the key's place on the keyboard.
std::optional<uint8_t> KeypadScan(Keypad keypad) {
  // Gives the same scan codes as the editing keys, so the program cannot tell keypad 8 from the up
  // arrow.
  switch (keypad) {
    case Keypad::Kp8:
      return platform::kScanUp;
    case Keypad::Kp2:
      return platform::kScanDown;
    case Keypad::Kp4:
      return platform::kScanLeft;
    case Keypad::Kp6:
      return platform::kScanRight;
    case Keypad::Kp7:
      return platform::kScanHome;
    case Keypad::Kp1:
      return platform::kScanEnd;
    case Keypad::Kp9:
      return platform::kScanPageUp;
    case Keypad::Kp3:
      return platform::kScanPageDown;
    case Keypad::Kp0:
      return platform::kScanInsert;
    case Keypad::Period:
      return platform::kScanDelete;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<KeyAction> TranslatePressedKey(const PressedKey& pressed) {
  // Alt is not looked at here, so Ctrl+Alt+C is a break too. A plain C passes every test below and
  // ends as nothing; its letter comes as typed text.
  if (pressed.ctrl && (pressed.name == Name::C || pressed.name == Name::Pause)) {
    return KeyAction{KeyAction::Kind::Break, {}};
  }
  const bool enter = pressed.name == Name::Enter;
  // Tested before plain Enter, or Alt+Enter would reach the program as an Enter key.
  if (pressed.name == Name::F11 || (pressed.alt && enter)) {
    return KeyAction{KeyAction::Kind::ToggleFullscreen, {}};
  }
  if (enter) return Pressed(platform::CharKey(platform::kKeyEnter));
  if (pressed.name == Name::Backspace) return Pressed(platform::CharKey(platform::kKeyBackspace));
  if (pressed.name == Name::Escape) return Pressed(platform::CharKey(platform::kKeyEscape));
  // The name goes before the keypad place and does not depend on Num Lock, so a key carrying both,
  // such as Up with Kp8, gives one action.
  if (auto scan = EditingScan(pressed.name)) return Pressed(platform::ExtendedKey(*scan));
  // With Num Lock on, Kp8 named Other falls through to nothing here, and its digit is left to the
  // typed text; with it off, the same key becomes the extended key Up.
  if (!pressed.num_lock) {
    if (auto scan = KeypadScan(pressed.keypad)) return Pressed(platform::ExtendedKey(*scan));
  }
  return std::nullopt;
}

}  // namespace hosts
