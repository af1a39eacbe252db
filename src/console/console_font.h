// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The program's own character font: 256 glyphs of 8 x 14 pixels. Besides the
// letters it holds the stone pieces of the window's borders, the ground line
// and the menu, the meander of the status bars and the prompt triangles.
namespace console {

inline constexpr int kGlyphRows = 14;

// One byte per pixel row, glyph after glyph in code order (the glyph of code c
// starts at byte kGlyphRows * c); bit 7 is the leftmost pixel.
const std::array<uint8_t, 256 * kGlyphRows>& ConsoleFont();

// The Unicode character that best stands for the glyph of `code` on a text
// terminal: the letter itself, or a block element shaped like a stone piece.
char32_t ConsoleFontUnicode(uint8_t code);

}  // namespace console
