#pragma once

#include <array>
#include <cstdint>

namespace hosts {

// A plain ASCII character that stands in for a code page 437 character on a
// terminal that cannot show Unicode: the letter without its accent, '-', '|'
// and '+' for lines and corners, '#' for blocks.
char AsciiStandIn(uint8_t code);

// What the terminal shows for each code page 437 code: its Unicode
// character (code 0 as a blank), or its ASCII stand-in when the terminal is
// not UTF-8 or would not draw that character one cell wide.
using GlyphTable = std::array<wchar_t, 256>;
GlyphTable MakeGlyphTable(bool unicode);

}  // namespace hosts
