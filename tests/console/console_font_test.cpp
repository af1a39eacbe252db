// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/console_font.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace console {
namespace {

// The font is one flat run of bytes, kGlyphRows for each code, with the top row first.
uint8_t Row(int code, int row) { return ConsoleFont()[code * kGlyphRows + row]; }

// The leftmost pixel is the highest bit: column 0 reads bit 7, so a row of 0xF0 lights columns 0
// to 3.
bool Pixel(int code, int row, int column) { return (Row(code, row) >> (7 - column)) & 1; }

// Each lit pixel adds 1, so a full cell counts 8 * kGlyphRows.
int SetPixels(int code) {
  int n = 0;
  for (int row = 0; row < kGlyphRows; ++row)
    for (int column = 0; column < 8; ++column) n += Pixel(code, row, column);
  return n;
}

// The pixels of one column of a glyph, top row in bit 0.
unsigned Column(int code, int column) {
  unsigned bits = 0;
  for (int row = 0; row < kGlyphRows; ++row) bits |= unsigned{Pixel(code, row, column)} << row;
  return bits;
}

// A std::array can be compared and ordered as a whole, which lets a std::set find equal glyphs.
std::array<uint8_t, kGlyphRows> Glyph(int code) {
  std::array<uint8_t, kGlyphRows> g{};
  for (int row = 0; row < kGlyphRows; ++row) g[row] = Row(code, row);
  return g;
}

TEST(ConsoleFontTest, EveryCodeButTheThreeBlanksHasAGlyph) {
  for (int code = 0; code < 256; ++code) {
    bool blank = code == 0x00 || code == 0x20 || code == 0xFF;
    EXPECT_EQ(SetPixels(code) == 0, blank) << std::hex << code;
  }
}

TEST(ConsoleFontTest, LettersDigitsAndSignsAllDiffer) {
  std::vector<int> codes;
  // The range starts at 0x21 because 0x20 is one of the blank codes.
  for (int code = 0x21; code <= 0x7E; ++code) codes.push_back(code);
  for (int code :
       {0x80, 0x81, 0x82, 0x99, 0x9A, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xAD, 0xAE, 0xAF})
    codes.push_back(code);
  std::set<std::array<uint8_t, kGlyphRows>> seen;
  // The insertion fails when an equal glyph is already in the set, so the code reported is the
  // later one of the pair.
  for (int code : codes) EXPECT_TRUE(seen.insert(Glyph(code)).second) << std::hex << code;
}

TEST(ConsoleFontTest, BlocksFillExactlyTheirPart) {
  struct Case {
    int code;
    int first_row, last_row;  // the rows that hold `bits`; all others are empty
    uint8_t bits;
  };
  // The halves complement each other: 0xDF fills rows 0 to 6 and 0xDC rows 7 to 13, while 0xDD has
  // the left four columns and 0xDE the right four.
  const Case cases[] = {
      {0xDB, 0, 13, 0xFF}, {0xDC, 7, 13, 0xFF}, {0xDF, 0, 6, 0xFF}, {0xDD, 0, 13, 0xF0}, {0xDE, 0, 13, 0x0F},
  };
  for (const Case& c : cases) {
    for (int row = 0; row < kGlyphRows; ++row) {
      uint8_t expected = row >= c.first_row && row <= c.last_row ? c.bits : 0;
      EXPECT_EQ(Row(c.code, row), expected) << std::hex << c.code << " row " << std::dec << row;
    }
  }
}

// Each box-drawing glyph's lines reach the cell edges exactly where the plain
// lines (B3h and BAh upright, C4h and CDh across) do, so neighbours join.
TEST(ConsoleFontTest, BoxLinesMeetTheirNeighboursAtTheCellEdges) {
  // These values double as indexes into the two arrays below, whose element 0 is only a
  // placeholder, and they are the numbers 0, 1 and 2 used in the table of boxes.
  enum { kNone, kSingle, kDouble };
  const int upright[] = {0, 0xB3, 0xBA};
  const int across[] = {0, 0xC4, 0xCD};
  // The plain lines are checked first because they serve as the yardstick: if their edges were
  // empty, the comparisons below would prove nothing. Equal opposite edges also let one edge stand
  // for both.
  for (int line : {0xB3, 0xBA}) {
    EXPECT_NE(Row(line, 0), 0);
    EXPECT_EQ(Row(line, 0), Row(line, kGlyphRows - 1));
  }
  for (int line : {0xC4, 0xCD}) {
    EXPECT_NE(Column(line, 0), 0u);
    EXPECT_EQ(Column(line, 0), Column(line, 7));
  }
  struct Box {
    int code, up, down, left, right;
  };
  // As an example, {0xB5, 1, 1, 2, 0} has a single line up and down, a double line to the left and
  // nothing to the right.
  const Box boxes[] = {
      {0xB3, 1, 1, 0, 0}, {0xB4, 1, 1, 1, 0}, {0xB5, 1, 1, 2, 0}, {0xB6, 2, 2, 1, 0}, {0xB7, 0, 2, 1, 0},
      {0xB8, 0, 1, 2, 0}, {0xB9, 2, 2, 2, 0}, {0xBA, 2, 2, 0, 0}, {0xBB, 0, 2, 2, 0}, {0xBC, 2, 0, 2, 0},
      {0xBD, 2, 0, 1, 0}, {0xBE, 1, 0, 2, 0}, {0xBF, 0, 1, 1, 0}, {0xC0, 1, 0, 0, 1}, {0xC1, 1, 0, 1, 1},
      {0xC2, 0, 1, 1, 1}, {0xC3, 1, 1, 0, 1}, {0xC4, 0, 0, 1, 1}, {0xC5, 1, 1, 1, 1}, {0xC6, 1, 1, 0, 2},
      {0xC7, 2, 2, 0, 1}, {0xC8, 2, 0, 0, 2}, {0xC9, 0, 2, 0, 2}, {0xCA, 2, 0, 2, 2}, {0xCB, 0, 2, 2, 2},
      {0xCC, 2, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xCE, 2, 2, 2, 2}, {0xCF, 1, 0, 2, 2}, {0xD0, 2, 0, 1, 1},
      {0xD1, 0, 1, 2, 2}, {0xD2, 0, 2, 1, 1}, {0xD3, 2, 0, 0, 1}, {0xD4, 1, 0, 0, 2}, {0xD5, 0, 1, 0, 2},
      {0xD6, 0, 2, 0, 1}, {0xD7, 2, 2, 1, 1}, {0xD8, 1, 1, 2, 2}, {0xD9, 1, 0, 1, 0}, {0xDA, 0, 1, 0, 1},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(testing::Message() << std::hex << b.code);
    // For 0xB5 the top and bottom rows must equal the top row of 0xB3, the left column must equal
    // that of 0xCD, and the right column must be empty.
    EXPECT_EQ(Row(b.code, 0), b.up == kNone ? 0 : Row(upright[b.up], 0));
    EXPECT_EQ(Row(b.code, kGlyphRows - 1), b.down == kNone ? 0 : Row(upright[b.down], 0));
    EXPECT_EQ(Column(b.code, 0), b.left == kNone ? 0u : Column(across[b.left], 0));
    EXPECT_EQ(Column(b.code, 7), b.right == kNone ? 0u : Column(across[b.right], 0));
  }
}

TEST(ConsoleFontTest, MeanderBandRunsOnIntoTheNextCell) {
  const int meander = 0xB2;
  // At least one row must be lit in both edge columns, so that the band connects when the glyph is
  // repeated side by side.
  EXPECT_NE(Column(meander, 0) & Column(meander, 7), 0u);
  // Of the 112 pixels in a cell of 14 rows, between 38 and 73 must be lit, so the pattern is
  // neither sparse nor nearly solid.
  EXPECT_GT(SetPixels(meander), 8 * kGlyphRows / 3);
  EXPECT_LT(SetPixels(meander), 8 * kGlyphRows * 2 / 3);
}

TEST(ConsoleFontTest, StonePiecesHaveTheirShapes) {
  // One bit for each row, 0x3FFF for 14 rows, in the form that Column returns.
  const unsigned whole_column = (1u << kGlyphRows) - 1;
  for (int code = 0x83; code <= 0x91; ++code)
    EXPECT_GT(SetPixels(code), 8 * kGlyphRows / 2) << std::hex << code;
  for (int code = 0xE1; code <= 0xEA; ++code)
    EXPECT_GT(SetPixels(code), 8 * kGlyphRows / 2) << std::hex << code;

  // The slab's rounded corners: open at the corner, whole along the sides
  // that join the rest of the slab.
  EXPECT_FALSE(Pixel(0x83, 0, 0));
  EXPECT_EQ(Row(0x83, kGlyphRows - 1), 0xFF);
  EXPECT_EQ(Column(0x83, 7), whole_column);
  EXPECT_FALSE(Pixel(0x88, kGlyphRows - 1, 0));
  EXPECT_EQ(Row(0x88, 0), 0xFF);
  EXPECT_EQ(Column(0x88, 7), whole_column);
  for (int tip : {0x85, 0x87}) {
    EXPECT_FALSE(Pixel(tip, 0, 7)) << std::hex << tip;
    EXPECT_FALSE(Pixel(tip, kGlyphRows - 1, 7)) << std::hex << tip;
    // The mask leaves out bit 0, the top row, so the left edge may be open there but must be lit
    // in every row from 1 to 13.
    EXPECT_EQ(Column(tip, 0) & 0x3FFE, 0x3FFEu) << std::hex << tip;
  }

  // Rubble: whole at the top, where it meets the page, broken below.
  for (int code = 0x89; code <= 0x91; ++code) {
    EXPECT_EQ(Row(code, 0), 0xFF) << std::hex << code;
    EXPECT_NE(Row(code, kGlyphRows - 1), 0xFF) << std::hex << code;
  }

  // Wall stones: whole on the side that meets the page, ragged outside.
  for (int code : {0xE1, 0xE3, 0xE5}) {
    EXPECT_EQ(Column(code, 7), whole_column) << std::hex << code;
    EXPECT_NE(Column(code, 0), whole_column) << std::hex << code;
  }
  for (int code : {0xE2, 0xE4, 0xE6, 0xEA}) {
    EXPECT_EQ(Column(code, 0), whole_column) << std::hex << code;
    EXPECT_NE(Column(code, 7), whole_column) << std::hex << code;
  }
}

TEST(ConsoleFontUnicodeTest, EveryCodeShowsAsAPrintableCharacter) {
  for (int code = 0; code < 256; ++code) {
    char32_t c = ConsoleFontUnicode(static_cast<uint8_t>(code));
    // The conversion to an integer makes a failure print the code point as a number.
    SCOPED_TRACE(testing::Message() << std::hex << code << " -> " << uint32_t{c});
    EXPECT_GE(c, U' ');
    // DEL and the control characters up to 0x9F have no visible form. The next two checks exclude
    // surrogates, which are not characters on their own, and values past the end of Unicode.
    EXPECT_FALSE(c >= 0x7F && c <= 0x9F);
    EXPECT_FALSE(c >= 0xD800 && c <= 0xDFFF);
    EXPECT_LE(c, char32_t{0x10FFFF});
  }
}

TEST(ConsoleFontUnicodeTest, LettersShowAsThemselvesAndStonesAsBlocks) {
  // The loop stops before 0x7F, which is a control character in ASCII and so cannot be shown as
  // itself.
  for (int code = 0x20; code < 0x7F; ++code)
    EXPECT_EQ(ConsoleFontUnicode(static_cast<uint8_t>(code)), char32_t(code));
  struct Case {
    uint8_t code;
    char32_t shown;
  };
  const Case cases[] = {
      {0x80, U'Ç'}, {0x81, U'ü'}, {0x82, U'é'}, {0x9A, U'Ü'}, {0xA0, U'á'}, {0xA1, U'í'}, {0xA2, U'ó'},
      {0xA3, U'ú'}, {0xA4, U'ñ'}, {0xA5, U'Ñ'}, {0xA6, U'ª'}, {0xA7, U'º'}, {0xA8, U'¿'}, {0xAD, U'¡'},
      {0xAE, U'«'}, {0xAF, U'»'}, {0x10, U'►'}, {0xDB, U'█'}, {0xC9, U'╔'}, {0xB3, U'│'},
  };
  // A uint8_t would be streamed as a character, so it is widened to int to appear as a hexadecimal
  // number.
  for (const Case& c : cases) EXPECT_EQ(ConsoleFontUnicode(c.code), c.shown) << std::hex << int{c.code};

  // These bounds are Unicode's Block Elements range, which also contains the full block expected
  // for 0xDB above.
  auto is_block_element = [](char32_t c) { return c >= 0x2580 && c <= 0x259F; };
  for (int code = 0x83; code <= 0x91; ++code)
    EXPECT_TRUE(is_block_element(ConsoleFontUnicode(static_cast<uint8_t>(code)))) << std::hex << code;
  for (int code = 0xE1; code <= 0xEA; ++code)
    EXPECT_TRUE(is_block_element(ConsoleFontUnicode(static_cast<uint8_t>(code)))) << std::hex << code;
  EXPECT_TRUE(is_block_element(ConsoleFontUnicode(0xB2)));
}

}  // namespace
}  // namespace console
