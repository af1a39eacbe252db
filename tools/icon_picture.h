// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The program's icon: the stone tablet of the game window under the meander
// frieze of its status bars, with a large "M" on the tablet, all drawn from
// the console font in the colours the game shows them in.
namespace icon {

// The size the icon is drawn at: one pixel of the font is one pixel here.
inline constexpr int kDrawnSizePx = 64;
// The frieze is one row of cells (14 pixels) from this row down; the tablet,
// three rows of cells, follows it; its page (the cells between the two
// stone columns) starts this many pixels from the left edge.
inline constexpr int kFriezeTopPx = 4;
inline constexpr int kTabletTopPx = kFriezeTopPx + 14;
inline constexpr int kPageLeftPx = 8;
// Every pixel of the letter is a square of this many pixels.
inline constexpr int kLetterScale = 3;

// Pixels are 0xAARRGGBB, row by row.
using Picture = std::vector<uint32_t>;

// The icon at kDrawnSizePx x kDrawnSizePx.
Picture DrawIcon();

// `picture` (from_px square) at to_px square: each new pixel the average of
// the old ones it covers, weighted by how much of each it covers. Whole
// multiples of the size keep every pixel sharp.
Picture Resample(std::span<const uint32_t> picture, int from_px, int to_px);

// `picture` (size_px square) as an SVG image of one rectangle for each run
// of equal pixels in a row, drawn with sharp edges at any size.
std::string SvgOf(std::span<const uint32_t> picture, int size_px);

}  // namespace icon
