// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <unordered_map>

namespace hosts {

// How many colours the terminal shows; Monochrome also when the user asked
// for no colour. Palette256: the fixed entries of the 256-colour palette
// nearest the PC's own colours, which do not depend on the terminal's theme
// as its 16 colours do.
enum class ColorDepth : uint8_t { Monochrome, Eight, Sixteen, Palette256 };

// How a cell's attribute is drawn: curses colour numbers (unused in
// monochrome) and the video attributes that stand in for what the
// terminal's colours cannot show.
struct CellStyle {
  short foreground = 0;
  short background = 0;
  bool bold = false;
  bool reverse = false;
  bool hidden = false;  // drawn as a blank
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The curses number of a PC colour 0-15 (curses puts red where the PC puts
// blue); the bright ones are curses' 8-15.
short CursesColor(int pc_color);

// The entry of the 256-colour palette nearest a PC colour 0-15 as the VGA
// shows it, among the fixed ones (the 6x6x6 cube and the grey ramp).
short PaletteColor(int pc_color);

// Sixteen colours and the palette show the attribute as it is. Eight colours show a bright
// foreground as bold and a bright background as its dark colour. Monochrome
// shows a coloured background as reverse video, a bright foreground as
// bold, and text in its own background colour (invisible on a colour
// screen too) not at all.
CellStyle StyleOf(uint8_t attr, ColorDepth depth);

// Colour pairs, made the first time a combination is needed. When the
// terminal has no pair left, the combination takes the terminal's default
// pair 0.
class ColorPairs {
 public:
  explicit ColorPairs(int available_pairs) : available_pairs_(available_pairs) {}
  short PairOf(const CellStyle& style);

 private:
  int available_pairs_;
  short next_pair_ = 1;
  // By foreground * 256 + background; 0: not made yet.
  std::unordered_map<int, short> pairs_;
};

}  // namespace hosts
