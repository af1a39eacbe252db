// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_keys.h"

namespace hosts {
namespace {

using Name = PressedKey::Name;
using Keypad = PressedKey::Keypad;

// Reduces an SDL key press to the terms of the shared keyboard table, where TranslatePressedKey
// decides its meaning. The name comes from the keycode, which follows the keyboard layout, and the
// keypad position from the scancode, which follows the physical key; TranslateKey joins both with
// the modifiers.
Name NameOf(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_RETURN:
      return Name::Enter;
    case SDLK_KP_ENTER:
      return Name::Enter;
    case SDLK_BACKSPACE:
      return Name::Backspace;
    case SDLK_ESCAPE:
      return Name::Escape;
    case SDLK_UP:
      return Name::Up;
    case SDLK_DOWN:
      return Name::Down;
    case SDLK_LEFT:
      return Name::Left;
    case SDLK_RIGHT:
      return Name::Right;
    case SDLK_HOME:
      return Name::Home;
    case SDLK_END:
      return Name::End;
    case SDLK_PAGEUP:
      return Name::PageUp;
    case SDLK_PAGEDOWN:
      return Name::PageDown;
    case SDLK_INSERT:
      return Name::Insert;
    case SDLK_DELETE:
      return Name::Delete;
    case SDLK_F11:
      return Name::F11;
    case SDLK_c:
      return Name::C;
    case SDLK_PAUSE:
      return Name::Pause;
    default:
      return Name::Other;
  }
}

// Keypad 8 arrives as Name::Other with Keypad::Kp8, so this value is what tells it apart. Keypad 5
// gives None, and so does keypad Enter, which NameOf already treats as Enter.
Keypad KeypadOf(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_KP_0:
      return Keypad::Kp0;
    case SDL_SCANCODE_KP_1:
      return Keypad::Kp1;
    case SDL_SCANCODE_KP_2:
      return Keypad::Kp2;
    case SDL_SCANCODE_KP_3:
      return Keypad::Kp3;
    case SDL_SCANCODE_KP_4:
      return Keypad::Kp4;
    case SDL_SCANCODE_KP_6:
      return Keypad::Kp6;
    case SDL_SCANCODE_KP_7:
      return Keypad::Kp7;
    case SDL_SCANCODE_KP_8:
      return Keypad::Kp8;
    case SDL_SCANCODE_KP_9:
      return Keypad::Kp9;
    case SDL_SCANCODE_KP_PERIOD:
      return Keypad::Period;
    default:
      return Keypad::None;
  }
}

}  // namespace

std::optional<KeyAction> TranslateKey(const SDL_Keysym& keysym) {
  PressedKey pressed;
  pressed.name = NameOf(keysym.sym);
  pressed.keypad = KeypadOf(keysym.scancode);
  // The Ctrl and Alt masks cover the left and right keys, so either side counts. Num Lock is the
  // state of the lock, not a key held down.
  pressed.ctrl = (keysym.mod & KMOD_CTRL) != 0;
  pressed.alt = (keysym.mod & KMOD_ALT) != 0;
  pressed.num_lock = (keysym.mod & KMOD_NUM) != 0;
  return TranslatePressedKey(pressed);
}

}  // namespace hosts
