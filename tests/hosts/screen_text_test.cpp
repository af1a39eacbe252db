// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/terminal/screen_text.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/cp437.h"

namespace {

// Converting first gives one byte per character, so "á" advances the column by one. Attributes
// stay as they were, and nothing here wraps at the row's end.
void Put(platform::TextScreen& screen, int column, int row, std::string_view utf8) {
  for (char ch : platform::Cp437FromUtf8(utf8)) {
    screen.At(column++, row).ch = static_cast<uint8_t>(ch);
  }
}

TEST(ScreenTextTest, KeepsTheRowsFromTheFirstToTheLastThatShowSomething) {
  const hosts::GlyphTable glyphs = hosts::MakeGlyphTable(false);
  platform::TextScreen screen;
  EXPECT_EQ(hosts::ScreenText(screen, glyphs), "");

  Put(screen, 1, 2, "Salida más elegante.");
  Put(screen, 0, 4, "▓▓ fin");
  screen.At(40, 4).ch = 0;  // code 0 shows as a blank
  // Blank rows 0 and 1 are dropped, but row 3 stays as an empty line between the texts.
  EXPECT_EQ(hosts::ScreenText(screen, glyphs), " Salida mas elegante.\n\n## fin\n");
}

}  // namespace
