// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/terminal/key_translation.h"

#include <curses.h>
#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace {

using platform::KeyEvent;

// One input of TranslateKey and its event. The flag is needed because curses key codes and
// characters share numbers: KEY_UP is 259, which is also the character U+0103. No expected event
// means that the input is dropped.
struct KeyCase {
  bool function_key;
  uint32_t code;
  std::optional<KeyEvent> expected;
};

KeyEvent Char(uint8_t code) { return {KeyEvent::Kind::Key, platform::CharKey(code)}; }
KeyEvent Extended(uint8_t scan) { return {KeyEvent::Kind::Key, platform::ExtendedKey(scan)}; }
const KeyEvent kBreak{KeyEvent::Kind::Break, {}};

// Compares field by field, after making sure that both sides have an event or both lack one. The
// ASSERT leaves only this helper, which is enough to keep the dereferences below from touching an
// empty optional.
void ExpectSame(const std::optional<KeyEvent>& actual, const std::optional<KeyEvent>& expected) {
  ASSERT_EQ(actual.has_value(), expected.has_value());
  if (!expected) return;
  EXPECT_EQ(actual->kind, expected->kind);
  EXPECT_EQ(actual->key, expected->key);
}

TEST(KeyTranslationTest, KeysArriveAsThePcDeliversThem) {
  // Several inputs may share one key: '\r', '\n' and KEY_ENTER are all Enter, and the keypad
  // corners KEY_A1 and KEY_C3 are Home and Page Down. Ctrl+C, 0x03, is a Break while 0x01 passes
  // as itself. € and Á give nothing, as code page 437 has neither.
  const KeyCase cases[] = {
      {false, '\r', Char(platform::kKeyEnter)},
      {false, '\n', Char(platform::kKeyEnter)},
      {true, KEY_ENTER, Char(platform::kKeyEnter)},
      {false, 0x7F, Char(platform::kKeyBackspace)},
      {false, 0x08, Char(platform::kKeyBackspace)},
      {true, KEY_BACKSPACE, Char(platform::kKeyBackspace)},
      {false, 0x1B, Char(platform::kKeyEscape)},
      {false, '\t', Char(0x09)},
      {false, 0x01, Char(0x01)},
      {false, 0x03, kBreak},
      {false, 0x00, std::nullopt},
      {true, KEY_UP, Extended(platform::kScanUp)},
      {true, KEY_DOWN, Extended(platform::kScanDown)},
      {true, KEY_LEFT, Extended(platform::kScanLeft)},
      {true, KEY_RIGHT, Extended(platform::kScanRight)},
      {true, KEY_HOME, Extended(platform::kScanHome)},
      {true, KEY_END, Extended(platform::kScanEnd)},
      {true, KEY_PPAGE, Extended(platform::kScanPageUp)},
      {true, KEY_NPAGE, Extended(platform::kScanPageDown)},
      {true, KEY_IC, Extended(platform::kScanInsert)},
      {true, KEY_DC, Extended(platform::kScanDelete)},
      {true, KEY_A1, Extended(platform::kScanHome)},
      {true, KEY_C3, Extended(platform::kScanPageDown)},
      {true, KEY_F(1), std::nullopt},
      {true, KEY_RESIZE, std::nullopt},
      {false, U'€', std::nullopt},
      {false, U'Á', std::nullopt},
  };
  for (const KeyCase& c : cases) {
    // ExpectSame fails at the same lines for every row, so the trace says which one it was.
    SCOPED_TRACE(testing::Message() << "function key " << c.function_key << ", code " << c.code);
    ExpectSame(hosts::TranslateKey(c.function_key, c.code), c.expected);
  }
}

TEST(KeyTranslationTest, EveryCharacterOfCodePage437ArrivesAsItsCode) {
  for (int code = 0x20; code < 0x100; ++code) {
    if (code == 0x7F) continue;  // the Delete character is Backspace
    // A round trip: 0xA4 becomes ñ here, and typing ñ must give 0xA4 back.
    char32_t typed = platform::Cp437ToUnicode(static_cast<uint8_t>(code));
    SCOPED_TRACE(testing::Message() << "code " << code);
    ExpectSame(hosts::TranslateKey(false, typed), Char(static_cast<uint8_t>(code)));
  }
}

}  // namespace
