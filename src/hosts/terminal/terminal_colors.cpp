// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/terminal/terminal_colors.h"

#include <curses.h>

namespace hosts {
namespace {

constexpr std::array<short, 8> kCursesOfPc = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,
                                              COLOR_CYAN,  COLOR_RED,     COLOR_MAGENTA,
                                              COLOR_YELLOW, COLOR_WHITE};
constexpr int kBright = 8;

}  // namespace

short CursesColor(int pc_color) {
  short dark = kCursesOfPc[pc_color & 7];
  return (pc_color & kBright) ? static_cast<short>(dark + kBright) : dark;
}

CellStyle StyleOf(uint8_t attr, ColorDepth depth) {
  int foreground = attr & 0x0F;
  int background = attr >> 4;
  CellStyle style;
  switch (depth) {
    case ColorDepth::Sixteen:
      style.foreground = CursesColor(foreground);
      style.background = CursesColor(background);
      break;
    case ColorDepth::Eight:
      style.foreground = CursesColor(foreground & 7);
      style.background = CursesColor(background & 7);
      style.bold = (foreground & kBright) != 0;
      break;
    case ColorDepth::Monochrome:
      style.reverse = (background & 7) != 0;
      style.bold = (foreground & kBright) != 0;
      style.hidden = foreground == background;
      break;
  }
  return style;
}

short ColorPairs::PairOf(const CellStyle& style) {
  short& pair = pairs_[style.foreground * 16 + style.background];
  if (pair == 0 && next_pair_ < available_pairs_) {
    init_pair(next_pair_, style.foreground, style.background);
    pair = next_pair_++;
  }
  return pair;
}

}  // namespace hosts
