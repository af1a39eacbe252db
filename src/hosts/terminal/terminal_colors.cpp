// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/terminal/terminal_colors.h"

#include <curses.h>

#include <array>

#include "hosts/picture/screen_picture.h"

namespace hosts {
namespace {

// Translates PC text attributes into what curses can show. StyleOf picks colours or text effects
// according to the terminal's depth, and ColorPairs::PairOf then gives a style's two colours a
// curses pair, creating it on first use. The 256-colour choices are computed at compile time from
// the same palette the picture drawing uses, so changing that palette changes both.
constexpr std::array<short, 8> kCursesOfPc = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                              COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
constexpr int kBright = 8;

struct Rgb {
  int red;
  int green;
  int blue;
};

// A colour of the palette, 0xAARRGGBB, by its primaries.
constexpr Rgb RgbOf(uint32_t argb) {
  return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
          static_cast<int>(argb & 0xFF)};
}

// Entries 16-231 of the 256-colour palette are a cube of six levels per
// primary, 232-255 a ramp of greys; 0-15 are the terminal's own 16 colours.
constexpr int kFirstFixedEntry = 16;
constexpr int kFirstGreyEntry = 232;
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

constexpr Rgb EntryRgb(int entry) {
  if (entry >= kFirstGreyEntry) {
    // The ramp runs from 8 at entry 232 to 238 at entry 255, in steps of 10.
    const int grey = 8 + 10 * (entry - kFirstGreyEntry);
    return {grey, grey, grey};
  }
  // The cube index is 36 * red + 6 * green + blue. Entry 130 gives 114, hence levels 3, 1 and 0:
  // the colour 175, 95, 0, which is the nearest to the palette's brown AA5500h.
  const int cube = entry - kFirstFixedEntry;
  return {kCubeLevels[cube / 36], kCubeLevels[cube / 6 % 6], kCubeLevels[cube % 6]};
}

constexpr int DistanceSquared(Rgb a, Rgb b) {
  return (a.red - b.red) * (a.red - b.red) + (a.green - b.green) * (a.green - b.green) +
         (a.blue - b.blue) * (a.blue - b.blue);
}

constexpr short NearestFixedEntry(Rgb rgb) {
  int nearest = kFirstFixedEntry;
  for (int entry = kFirstFixedEntry + 1; entry < 256; ++entry) {
    // The strict comparison keeps the lower entry on a tie.
    if (DistanceSquared(EntryRgb(entry), rgb) < DistanceSquared(EntryRgb(nearest), rgb)) nearest = entry;
  }
  return static_cast<short>(nearest);
}

constexpr std::array<short, 16> kPaletteOfPc = [] {
  std::array<short, 16> entries{};
  for (size_t pc = 0; pc < entries.size(); ++pc) entries[pc] = NearestFixedEntry(RgbOf(kPalette[pc]));
  return entries;
}();

}  // namespace

// PC and curses number red and blue the other way round: PC blue 1 becomes 4, and bright blue 9
// becomes 12.
short CursesColor(int pc_color) {
  short dark = kCursesOfPc[pc_color & 7];
  return (pc_color & kBright) ? static_cast<short>(dark + kBright) : dark;
}

short PaletteColor(int pc_color) { return kPaletteOfPc[pc_color & 15]; }

CellStyle StyleOf(uint8_t attr, ColorDepth depth) {
  int foreground = attr & 0x0F;
  int background = attr >> 4;
  CellStyle style;
  switch (depth) {
    case ColorDepth::Palette256:
      style.foreground = PaletteColor(foreground);
      style.background = PaletteColor(background);
      break;
    case ColorDepth::Sixteen:
      style.foreground = CursesColor(foreground);
      style.background = CursesColor(background);
      break;
    case ColorDepth::Eight:
      style.foreground = CursesColor(foreground & 7);
      style.background = CursesColor(background & 7);
      // With eight colours, bold carries the foreground's brightness and the background's bright
      // bit is dropped: 1Eh becomes bold yellow on blue.
      style.bold = (foreground & kBright) != 0;
      break;
    case ColorDepth::Monochrome:
      style.reverse = (background & 7) != 0;
      style.bold = (foreground & kBright) != 0;
      // Equal nibbles would make the text invisible in colour, so 77h is hidden here too.
      style.hidden = foreground == background;
      break;
  }
  return style;
}

short ColorPairs::PairOf(const CellStyle& style) {
  // The reference lets the assignment below record the new pair in the table. Zero marks a style
  // without a pair; once the pairs run out it is also the result, which is curses' default pair.
  short& pair = pairs_[style.foreground * 256 + style.background];
  if (pair == 0 && next_pair_ < available_pairs_) {
    init_pair(next_pair_, style.foreground, style.background);
    pair = next_pair_++;
  }
  return pair;
}

}  // namespace hosts
