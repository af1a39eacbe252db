// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/picture/screen_picture.h"

#include <gtest/gtest.h>

#include <vector>

#include "hosts/picture/standard_font.h"

namespace {

using hosts::kCellHeightPx;
using hosts::kCellWidthPx;
using hosts::kPalette;
using hosts::kPictureWidthPx;
using platform::Cell;

// A font whose glyph of code c has the pixel rows c, c+1, ...: any mix-up
// of code, row or font shows.
std::vector<uint8_t> CountingFont() {
  std::vector<uint8_t> font(256 * kCellHeightPx);
  for (size_t i = 0; i < font.size(); ++i) {
    // The quotient is the character code and the remainder the pixel row, so row 5 of code 0x83 is
    // 0x88. Sums above 255 wrap round.
    font[i] = static_cast<uint8_t>(i / kCellHeightPx + i % kCellHeightPx);
  }
  return font;
}

class ScreenPictureTest : public ::testing::Test {
 protected:
  // The samples sit in two opposite corners and the middle, where a wrong row or column stride
  // shows. Attribute 0xF4 has its top bit set and must give bright background 15. The cursor is
  // hidden so that it covers no glyph.
  ScreenPictureTest() {
    screen.cursor_shape = platform::CursorShape::Hidden;
    screen.At(0, 0) = Cell{'A', 0x1E};
    screen.At(79, 24) = Cell{0xDB, 0x70};
    screen.At(40, 12) = Cell{0x83, 0xF4};
  }

  uint32_t Pixel(int x, int y) const { return pixels[y * kPictureWidthPx + x]; }

  // Every pixel of a cell drawn from its glyph in its colours.
  void ExpectCell(int column, int row, const std::vector<uint8_t>& font) {
    // The top bit of a glyph byte is the leftmost pixel. The attribute's low four bits choose the
    // foreground and its high four the background: 0x1E is colour 14 on colour 1. A mismatch ends
    // the check of this cell only, as ASSERT_EQ returns from this helper and not from the test.
    const Cell cell = screen.At(column, row);
    for (int y = 0; y < kCellHeightPx; ++y) {
      for (int x = 0; x < kCellWidthPx; ++x) {
        const bool set = font[cell.ch * kCellHeightPx + y] & (0x80 >> x);
        const uint32_t expected = set ? kPalette[cell.attr & 0x0F] : kPalette[cell.attr >> 4];
        ASSERT_EQ(Pixel(column * kCellWidthPx + x, row * kCellHeightPx + y), expected)
            << column << "," << row << " pixel " << x << "," << y;
      }
    }
  }

  void Draw(bool cursor_on = false) { hosts::DrawScreen(screen, fonts, false, cursor_on, pixels); }

  const std::vector<uint8_t> console_font = CountingFont();
  const std::vector<uint8_t> standard_font{hosts::StandardFont().begin(), hosts::StandardFont().end()};
  // Members are initialised in the order they are declared, so both fonts must stay above this
  // line.
  const hosts::PictureFonts fonts{standard_font, console_font};
  platform::TextScreen screen;
  std::vector<uint32_t> pixels = std::vector<uint32_t>(kPictureWidthPx * hosts::kPictureHeightPx);
};

TEST_F(ScreenPictureTest, CellsAreTheirGlyphsInTheSixteenColoursOfTheFontInForce) {
  for (platform::ScreenFont font : {platform::ScreenFont::Standard, platform::ScreenFont::Console}) {
    screen.font = font;
    Draw();
    const auto& glyphs = font == platform::ScreenFont::Console ? console_font : standard_font;
    ExpectCell(0, 0, glyphs);
    ExpectCell(79, 24, glyphs);
    ExpectCell(40, 12, glyphs);
    // A cell the fixture never writes must be drawn from its initial contents too.
    ExpectCell(1, 0, glyphs);
  }
  EXPECT_EQ(kPalette[6], 0xFFAA5500u);  // brown, not dark yellow
}

TEST_F(ScreenPictureTest, TheCursorCoversTheLowestTwoRowsOrTheWholeCellInTheForeground) {
  screen.cursor_column = 0;
  screen.cursor_row = 0;
  struct Case {
    platform::CursorShape shape;
    bool on;
    // The first pixel row the cursor covers, counted from the top of the cell.
    int first_row;  // kCellHeightPx: no cursor
  };
  for (const Case& c :
       {Case{platform::CursorShape::Underline, true, 12}, Case{platform::CursorShape::Block, true, 0},
        Case{platform::CursorShape::Block, false, kCellHeightPx},
        Case{platform::CursorShape::Hidden, true, kCellHeightPx}}) {
    screen.cursor_shape = c.shape;
    Draw(c.on);
    for (int y = 0; y < kCellHeightPx; ++y) {
      const bool lit = standard_font['A' * kCellHeightPx + y] & 0x80;
      // Cell (0, 0) has attribute 0x1E, so rows under the cursor show colour 14 whatever the glyph
      // has there. Above it, the glyph chooses between colours 14 and 1. A first row of
      // kCellHeightPx is never reached, which leaves the plain glyph.
      const uint32_t expected = y >= c.first_row ? kPalette[0xE] : lit ? kPalette[0xE] : kPalette[1];
      EXPECT_EQ(Pixel(0, y), expected) << static_cast<int>(c.shape) << c.on << " row " << y;
    }
  }
}

TEST(CursorBlinkTest, TheCursorIsLitFirstAndTurnsAtEachNextBlink) {
  constexpr uint64_t kStart = 5'000'000'000;
  EXPECT_TRUE(hosts::CursorOnAt(kStart, kStart));
  // Steps of a third of a blink try moments on a turn and between turns. The next blink must lie
  // strictly later even when now is itself a turn, and the state must hold until one nanosecond
  // before it and flip exactly there.
  for (uint64_t now = kStart; now < kStart + 5 * hosts::kCursorBlinkNs; now += hosts::kCursorBlinkNs / 3) {
    const uint64_t next = hosts::NextBlinkAt(kStart, now);
    EXPECT_GT(next, now);
    EXPECT_LE(next - now, hosts::kCursorBlinkNs);
    EXPECT_EQ(hosts::CursorOnAt(kStart, next - 1), hosts::CursorOnAt(kStart, now)) << now - kStart;
    EXPECT_NE(hosts::CursorOnAt(kStart, next), hosts::CursorOnAt(kStart, now)) << now - kStart;
  }
}

TEST(MonochromeMonitorTest, AttributesBecomeNormalBrightReverseUnderlinedOrHidden) {
  constexpr uint32_t kBlack = 0xFF000000, kNormal = 0xFFAAAAAA, kBright = 0xFFFFFFFF;
  struct Case {
    uint8_t attr;
    hosts::CellColors colors;
  };
  // Only some attributes are special: 0x01 underlines but 0x03 is plain normal text, and 0x38 is
  // bright on black because its background colour is not shown. 0x00 hides text by making both
  // colours black.
  for (const Case& c :
       {Case{0x07, {kNormal, kBlack}}, Case{0x0F, {kBright, kBlack}}, Case{0x70, {kBlack, kNormal}},
        Case{0xF0, {kBlack, kBright}}, Case{0x01, {kNormal, kBlack, true}}, Case{0x00, {kBlack, kBlack}},
        Case{0x03, {kNormal, kBlack}}, Case{0x38, {kBright, kBlack}}}) {
    const hosts::CellColors colors = hosts::MonochromeMonitor(c.attr);
    EXPECT_EQ(colors.foreground, c.colors.foreground) << std::hex << int{c.attr};
    EXPECT_EQ(colors.background, c.colors.background) << std::hex << int{c.attr};
    EXPECT_EQ(colors.underline, c.colors.underline) << std::hex << int{c.attr};
  }
}

}  // namespace
