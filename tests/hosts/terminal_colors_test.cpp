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

TEST(TerminalColorsTest, EachDepthShowsTheAttributeAsNearlyAsItCan) {
  struct Case {
    uint8_t attr;
    ColorDepth depth;
    CellStyle expected;
  };
  const Case cases[] = {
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
