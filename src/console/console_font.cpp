// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/console_font.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace console {
namespace {

// Packs a font drawn as text into bytes while the program is compiled. The included picture must
// first pass two checks, on its number of rows and on the form of each row; Pack relies on both,
// as it reads one row for each byte without testing it. ConsoleFont then hands out the one
// finished array.
constexpr std::string_view kPicture[] = {
#include "console_font_glyphs.inc"
};

static_assert(std::size(kPicture) == 256 * kGlyphRows,
              "the font picture must give 14 rows for each of the 256 glyphs");

constexpr bool IsPixelRow(std::string_view row) {
  if (row.size() != 8) return false;
  for (char c : row) {
    if (c != '.' && c != 'X') return false;
  }
  return true;
}

constexpr bool AllPixelRows() {
  for (std::string_view row : kPicture) {
    if (!IsPixelRow(row)) return false;
  }
  return true;
}

static_assert(AllPixelRows(), "every row of the font picture is 8 characters of '.' and 'X'");

constexpr std::array<uint8_t, 256 * kGlyphRows> Pack() {
  std::array<uint8_t, 256 * kGlyphRows> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    unsigned bits = 0;
    // Each character shifts the earlier ones up, so the first ends in bit 7: "X......." gives 128,
    // ".......X" gives 1.
    for (char c : kPicture[i]) bits = (bits << 1) | (c == 'X' ? 1u : 0u);
    bytes[i] = static_cast<uint8_t>(bits);
  }
  return bytes;
}

constexpr std::array<uint8_t, 256 * kGlyphRows> kFont = Pack();

}  // namespace

const std::array<uint8_t, 256 * kGlyphRows>& ConsoleFont() { return kFont; }

}  // namespace console
