// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace hosts {

// The display adapter's own code page 437 font, 256 glyphs of 8 x 14 pixels
// in code order, one byte per pixel row from the top, bit 7 leftmost.
const std::array<uint8_t, 256 * 14>& StandardFont();

}  // namespace hosts
