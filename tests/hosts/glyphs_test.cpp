// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/terminal/glyphs.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/cp437.h"

namespace {

TEST(GlyphsTest, EveryCodeHasAPrintableAsciiStandIn) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int code = 0; code < 256; ++code) {
    char stand_in = hosts::AsciiStandIn(static_cast<uint8_t>(code));
    EXPECT_TRUE(stand_in >= 0x20 && stand_in < 0x7F) << code;
    // Printable ASCII must stand for itself; 0x7F is left out, as it is no printable character.
    if (code >= 0x20 && code < 0x7F) {
      EXPECT_EQ(stand_in, code);
    }
  }
  const std::string letters = "áéíóúñÑüÉ¿¡─│┌═║╔█▒▓►";
  std::string stand_ins;
  for (char code : platform::Cp437FromUtf8(letters)) {
    stand_ins += hosts::AsciiStandIn(static_cast<uint8_t>(code));
  }
  EXPECT_EQ(stand_ins, "aeiounNuE?!-|+=|+###>");
}

TEST(GlyphsTest, AUtf8TerminalShowsTheUnicodeLettersAndCodeZeroAsABlank) {
  // The name is copied because a later setlocale call may overwrite the string that the pointer
  // refers to.
  std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  hosts::GlyphTable unicode = hosts::MakeGlyphTable(true);
  hosts::GlyphTable ascii = hosts::MakeGlyphTable(false);
  // The locale belongs to the whole process, so it is put back before the checks; the tables are
  // read after that.
  std::setlocale(LC_ALL, previous.c_str());

  EXPECT_EQ(unicode[0x00], L' ');
  EXPECT_EQ(unicode[0xB2], L'▓');
  EXPECT_EQ(unicode[0xA4], L'ñ');
  EXPECT_EQ(unicode[0x10], L'►');
  EXPECT_EQ(unicode['A'], L'A');
  EXPECT_EQ(ascii[0xB2], L'#');
  EXPECT_EQ(ascii[0x00], L' ');
}

TEST(GlyphsTest, AnotherFontShowsItsOwnCharactersAndInAsciiTheirStandIns) {
  // A font that differs from code page 437 in two codes and falls back to it for the rest.
  auto font = [](uint8_t code) -> char32_t {
    if (code == 0x83) return U'▟';  // a shape code page 437 lacks
    if (code == 0xB2) return U'▒';
    return platform::Cp437ToUnicode(code);
  };
  std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  hosts::GlyphTable unicode = hosts::MakeGlyphTable(true, font);
  hosts::GlyphTable ascii = hosts::MakeGlyphTable(false, font);
  std::setlocale(LC_ALL, previous.c_str());

  EXPECT_EQ(unicode[0x83], L'▟');
  EXPECT_EQ(unicode[0xB2], L'▒');
  EXPECT_EQ(ascii[0x83], L'#');
  EXPECT_EQ(ascii[0xA4], L'n');
}

}  // namespace
