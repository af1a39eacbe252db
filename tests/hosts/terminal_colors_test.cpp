// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/terminal/terminal_colors.h"

#include <gtest/gtest.h>

namespace {

using hosts::CellStyle;
using hosts::ColorDepth;

TEST(TerminalColorsTest, PcColorsTakeTheirCursesNumbers) {
  // Black, blue, green, cyan, red, magenta, brown, light grey; then bright.
  const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(hosts::CursesColor(pc), expected[pc]) << pc;
}

TEST(TerminalColorsTest, PcColorsTakeTheNearestFixedEntriesOfThe256ColourPalette) {
  // The VGA's colours and the nearest of the cube (levels 0, 95, 135, 175,
  // 215, 255) and the grey ramp (8 to 238 by 10), by squared distance.
  const short expected[16] = {
      16,   // black 0,0,0: the cube's 0,0,0
      19,   // blue 0,0,170: 0,0,175
      34,   // green: 0,175,0
      37,   // cyan: 0,175,175
      124,  // red: 175,0,0
      127,  // magenta: 175,0,175
      130,  // brown 170,85,0: 175,95,0
      248,  // light grey 170: grey 168
      240,  // dark grey 85: grey 88
      63,   // light blue 85,85,255: 95,95,255
      83,   // light green: 95,255,95
      87,   // light cyan: 95,255,255
      203,  // light red: 255,95,95
      207,  // light magenta: 255,95,255
      227,  // yellow 255,255,85: 255,255,95
      231,  // white: 255,255,255
  };
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(hosts::PaletteColor(pc), expected[pc]) << pc;
}

TEST(TerminalColorsTest, EachDepthShowsTheAttributeAsNearlyAsItCan) {
  struct Case {
    uint8_t attr;
    ColorDepth depth;
    CellStyle expected;
  };
  const Case cases[] = {
      {0x7F, ColorDepth::Palette256, {231, 248, false, false, false}},
      {0x38, ColorDepth::Palette256, {240, 37, false, false, false}},
      {0x38, ColorDepth::Sixteen, {8, 6, false, false, false}},
      {0x9E, ColorDepth::Sixteen, {11, 12, false, false, false}},
      {0x38, ColorDepth::Eight, {0, 6, true, false, false}},
      {0x9E, ColorDepth::Eight, {3, 4, true, false, false}},
      {0x07, ColorDepth::Monochrome, {0, 0, false, false, false}},
      {0x0F, ColorDepth::Monochrome, {0, 0, true, false, false}},
      {0x70, ColorDepth::Monochrome, {0, 0, false, true, false}},
      {0x7F, ColorDepth::Monochrome, {0, 0, true, true, false}},
      {0x00, ColorDepth::Monochrome, {0, 0, false, false, true}},
      {0x08, ColorDepth::Monochrome, {0, 0, true, false, false}},
      {0x77, ColorDepth::Monochrome, {0, 0, false, true, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hosts::StyleOf(c.attr, c.depth), c.expected)
        << "attribute " << int{c.attr} << ", depth " << static_cast<int>(c.depth);
  }
}

}  // namespace
