// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "platform/cp437.h"

namespace hosts {

// A plain ASCII character that stands in for a code page 437 character on a
// terminal that cannot show Unicode: the letter without its accent, '-', '|'
// and '+' for lines and corners, '#' for blocks.
char AsciiStandIn(uint8_t code);

// What the terminal shows for each code of a font: the Unicode character
// that `unicode_of` names for the code's glyph (code 0 as a blank) or, when
// the terminal is not UTF-8 or would not draw that character one cell wide,
// the ASCII stand-in of the code page 437 character it is ('#' for a shape
// code page 437 lacks, such as a stone of the console font).
using GlyphTable = std::array<wchar_t, 256>;
using UnicodeOfCode = char32_t (*)(uint8_t code);
GlyphTable MakeGlyphTable(bool unicode, UnicodeOfCode unicode_of = platform::Cp437ToUnicode);

}  // namespace hosts
