// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/terminal/glyphs.h"

#include <cwchar>
#include <optional>
#include <string_view>

namespace hosts {
namespace {

// Codes 00h-1Fh, then 80h-FFh, sixteen to a line; 20h-7Eh are themselves.
constexpr std::string_view kLowStandIns =
    " oo*****#o#oo***"   // 00 blank, faces, suits, bullets, notes
    "><|!PS-|^v><L-^v";  // 10 pointers, arrows, marks
constexpr std::string_view kHighStandIns =
    "CueaaaaceeeiiiAA"   // 80 Ç ü é â ä à å ç ê ë è ï î ì Ä Å
    "EaAooouuyOUcLYPf"   // 90 É æ Æ ô ö ò û ù ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    "aiounNao?--//!<>"   // A0 á í ó ú ñ Ñ ª º ¿ ⌐ ¬ ½ ¼ ¡ « »
    ":##|++++++|+++++"   // B0 shades, single and double lines
    "++++-++++++++=++"   // C0
    "+++++++++++#####"   // D0 corners, blocks and half blocks
    "aBGpSsutFOOd8fen"   // E0 Greek letters and signs
    "=+><||/~o..vn2# ";  // F0 signs, small square, no-break space
static_assert(kLowStandIns.size() == 0x20 && kHighStandIns.size() == 0x80);

constexpr char kHouseStandIn = '^';  // 7Fh ⌂
constexpr char kShapeStandIn = '#';

char AsciiOf(char32_t letter) {
  std::optional<uint8_t> code = platform::UnicodeToCp437(letter);
  return code ? AsciiStandIn(*code) : kShapeStandIn;
}

}  // namespace

char AsciiStandIn(uint8_t code) {
  if (code < 0x20) return kLowStandIns[code];
  if (code < 0x7F) return static_cast<char>(code);
  if (code == 0x7F) return kHouseStandIn;
  return kHighStandIns[code - 0x80];
}

GlyphTable MakeGlyphTable(bool unicode, UnicodeOfCode unicode_of) {
  GlyphTable table{};
  for (int code = 0; code < 256; ++code) {
    char32_t letter = unicode_of(static_cast<uint8_t>(code));
    if (letter == 0) letter = U' ';
    auto wide = static_cast<wchar_t>(letter);
    bool shows = unicode && (letter < 0x80 || ::wcwidth(wide) == 1);
    table[code] = shows ? wide : static_cast<wchar_t>(AsciiOf(letter));
  }
  return table;
}

}  // namespace hosts
