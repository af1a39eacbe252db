#include "hosts/terminal/glyphs.h"

#include <cwchar>
#include <string_view>

#include "platform/cp437.h"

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

}  // namespace

char AsciiStandIn(uint8_t code) {
  if (code < 0x20) return kLowStandIns[code];
  if (code < 0x7F) return static_cast<char>(code);
  if (code == 0x7F) return kHouseStandIn;
  return kHighStandIns[code - 0x80];
}

GlyphTable MakeGlyphTable(bool unicode) {
  GlyphTable table{};
  for (int code = 0; code < 256; ++code) {
    auto cp437 = static_cast<uint8_t>(code);
    auto letter = static_cast<wchar_t>(platform::Cp437ToUnicode(cp437));
    bool shows = unicode && code != 0 && (letter < 0x80 || ::wcwidth(letter) == 1);
    table[code] = shows ? letter : static_cast<wchar_t>(AsciiStandIn(cp437));
  }
  return table;
}

}  // namespace hosts
