// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

// One character position of the text screen: a code page 437 character and
// its attribute (low nibble foreground, high nibble background; blinking is
// off, so all 16 backgrounds exist).
struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape : uint8_t { Underline, Block, Hidden };

// Which 256-glyph character set the adapter shows.
enum class ScreenFont : uint8_t { Standard, Console };

// What the program can learn about the display adapter.
struct DisplayFacts {
  bool ega_class = true;   // answers the EGA information request
  bool color = true;       // colour adapter (CRT controller at 3D4h)
  uint8_t video_mode = 3;  // 3: 80x25 colour text; 7: monochrome text
  uint8_t columns = kScreenColumns;
};

// The 80x25 text screen as plain data: what a host presents.
struct TextScreen {
  std::array<Cell, kScreenColumns * kScreenRows> cells{};
  int cursor_column = 0;  // 0-based, whole screen
  int cursor_row = 0;
  CursorShape cursor_shape = CursorShape::Underline;
  ScreenFont font = ScreenFont::Standard;

  Cell& At(int column, int row) { return cells[row * kScreenColumns + column]; }
  const Cell& At(int column, int row) const { return cells[row * kScreenColumns + column]; }
  friend bool operator==(const TextScreen&, const TextScreen&) = default;
};

}  // namespace platform
