// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/picture/standard_font.h"

namespace hosts {

// Returns a reference to one constant table with static storage, so it stays valid after the call.
const std::array<uint8_t, 256 * 14>& StandardFont() {
  static constexpr std::array<uint8_t, 256 * 14> kGlyphs = {
#include "standard_font_glyphs.inc"
  };
  return kGlyphs;
}

}  // namespace hosts
