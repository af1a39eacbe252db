// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/console_font.h"

#include <array>

#include "platform/cp437.h"

namespace console {
namespace {

// The stone pieces as the block element of their outline: a rounded corner
// loses that quarter, a ragged side or a crumbled lower edge that half.
constexpr uint8_t kFirstSlabPiece = 0x83;
constexpr std::array<char32_t, 15> kSlabPieces = {
    U'▟', U'█', U'▌', U'█', U'▌', U'▜', U'▀', U'▛',  // 83h
    U'▜', U'▛', U'▀', U'▜', U'█', U'▀', U'▛',        // 8Bh
};
constexpr uint8_t kFirstWallPiece = 0xE1;
constexpr std::array<char32_t, 10> kWallPieces = {
    U'▐', U'▌', U'▜', U'▛', U'▟', U'▙', U'▓', U'▓', U'█', U'▌',  // E1h
};

}  // namespace

// Every code that the font does not redraw shows as its code page 437
// character.
char32_t ConsoleFontUnicode(uint8_t code) {
  if (code >= kFirstSlabPiece && code < kFirstSlabPiece + kSlabPieces.size()) {
    return kSlabPieces[code - kFirstSlabPiece];
  }
  if (code >= kFirstWallPiece && code < kFirstWallPiece + kWallPieces.size()) {
    return kWallPieces[code - kFirstWallPiece];
  }
  switch (code) {
    case 0x00:  // a blank: a terminal cannot show U+0000
      return U' ';
    case 0x7F:  // the small triangle of the status labels
      return U'▸';
    case 0xB2:  // the meander of the status bars
      return U'▒';
    default:
      return platform::Cp437ToUnicode(code);
  }
}

}  // namespace console
