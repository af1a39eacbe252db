// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/terminal/key_translation.h"

#include <curses.h>

#include <span>
#include <string>

#include "hosts/system/key_sequences.h"
#include "platform/cp437.h"

namespace hosts {
namespace {

using platform::KeyEvent;

// Converts curses input into PC key events. DefineKeySequences registers extra key codes once
// curses has a terminal, and TranslateKey later resolves them through FunctionKey by their
// position in the KeySequences() table. Both sides must therefore see the same table order. Plain
// characters take a separate path, with control codes handled before the code page lookup.
constexpr uint32_t kCtrlC = 0x03;
constexpr uint32_t kLineFeed = 0x0A;
constexpr uint32_t kDelete = 0x7F;  // what most terminals send for Backspace

KeyEvent Char(uint8_t code) { return {KeyEvent::Kind::Key, platform::CharKey(code)}; }
KeyEvent Extended(uint8_t scan) { return {KeyEvent::Kind::Key, platform::ExtendedKey(scan)}; }

// The codes given to the sequences curses did not know, one for each
// entry of KeySequences(), past curses' own.
constexpr uint32_t kFirstSequenceCode = KEY_MAX + 1;

std::optional<KeyEvent> FunctionKey(uint32_t code) {
  const std::span<const KeySequence> sequences = KeySequences();
  // The offset from the first code is the table index: kFirstSequenceCode + 2 is the third entry,
  // ESC [ B, which gives the Down scan code.
  if (code >= kFirstSequenceCode && code - kFirstSequenceCode < sequences.size()) {
    return Extended(sequences[code - kFirstSequenceCode].scan);
  }
  switch (code) {
    case KEY_UP:
      return Extended(platform::kScanUp);
    case KEY_DOWN:
      return Extended(platform::kScanDown);
    case KEY_LEFT:
      return Extended(platform::kScanLeft);
    case KEY_RIGHT:
      return Extended(platform::kScanRight);
    case KEY_HOME:
    // The keypad's corner keys count as Home, End, Page Up and Page Down.
    case KEY_A1:
      return Extended(platform::kScanHome);
    case KEY_END:
    case KEY_C1:
      return Extended(platform::kScanEnd);
    case KEY_PPAGE:
    case KEY_A3:
      return Extended(platform::kScanPageUp);
    case KEY_NPAGE:
    case KEY_C3:
      return Extended(platform::kScanPageDown);
    case KEY_IC:
      return Extended(platform::kScanInsert);
    case KEY_DC:
      return Extended(platform::kScanDelete);
    case KEY_BACKSPACE:
      return Char(platform::kKeyBackspace);
    case KEY_ENTER:
      return Char(platform::kKeyEnter);
    default:
      return std::nullopt;
  }
}

}  // namespace

void DefineKeySequences() {
  const std::span<const KeySequence> sequences = KeySequences();
  for (size_t i = 0; i < sequences.size(); ++i) {
    const std::string bytes(sequences[i].bytes);
    // Zero means curses has no binding for these bytes. Existing bindings are kept, as are
    // sequences that conflict with a longer one, for which the result is negative.
    if (key_defined(bytes.c_str()) == 0) {
      define_key(bytes.c_str(), static_cast<int>(kFirstSequenceCode + i));
    }
  }
}

std::optional<KeyEvent> TranslateKey(bool function_key, uint32_t code) {
  // The flag must be tested first because key codes and characters share numbers: KEY_DOWN is 258,
  // which as a character would be U+0102.
  if (function_key) return FunctionKey(code);
  if (code == kCtrlC) return KeyEvent{KeyEvent::Kind::Break, {}};
  if (code == kLineFeed) return Char(platform::kKeyEnter);
  if (code == kDelete) return Char(platform::kKeyBackspace);
  // Code 0 would read as the start of an extended key.
  if (code == 0) return std::nullopt;
  // Remaining control codes, such as Tab at 09h, pass unchanged; the special cases above must come
  // first.
  if (code < 0x20) return Char(static_cast<uint8_t>(code));
  if (auto cp437 = platform::UnicodeToCp437(static_cast<char32_t>(code))) return Char(*cp437);
  return std::nullopt;
}

}  // namespace hosts
