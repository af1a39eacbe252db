// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/picture/screen_picture.h"

#include <cassert>

namespace hosts {
namespace {

// Turns text-screen cells into 32-bit pixels. DrawCells fetches each cell's glyph and its colours
// from one of the two monitor functions, overwrites the cell's whole pixel block, and lays the
// cursor over it last; DrawScreen runs it for the full screen. Nothing is remembered between
// calls, so a cursor that moves or blinks off disappears only when its old cell is drawn again.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kNormal = 0xFFAAAAAA;
constexpr uint32_t kBright = 0xFFFFFFFF;
constexpr int kUnderlineRow = kCellHeightPx - 2;

// The rows the hardware cursor covers: the cell's lowest two rows, or all.
struct CursorRows {
  int first;
  int last;
};
CursorRows RowsOf(platform::CursorShape shape) {
  if (shape == platform::CursorShape::Block) return {0, kCellHeightPx - 1};
  return {kCellHeightPx - 2, kCellHeightPx - 1};
}

}  // namespace

CellColors ColorMonitor(uint8_t attr) { return {kPalette[attr & 0x0F], kPalette[attr >> 4]}; }

// Tests the low three bits of each nibble, so 70h is black on normal and F0h black on bright,
// while 08h stays black on black despite its intensity bit. Other backgrounds turn black: 17h
// looks like 07h. Attribute 09h is bright and underlined.
CellColors MonochromeMonitor(uint8_t attr) {
  const int foreground = attr & 0x07;
  const int background = (attr >> 4) & 0x07;
  const uint32_t lit = (attr & 0x08) ? kBright : kNormal;
  if (foreground == 0 && background == 7) return {kBlack, (attr & 0x80) ? kBright : kNormal};
  if (foreground == 0 && background == 0) return {kBlack, kBlack};
  return {lit, kBlack, foreground == 1 && background == 0};
}

void DrawCells(const platform::TextScreen& screen, const PictureFonts& fonts, bool monochrome, bool cursor_on,
               CellArea area, std::span<uint32_t> pixels) {
  assert(pixels.size() == static_cast<size_t>(kPictureWidthPx * kPictureHeightPx));
  const std::span<const uint8_t> font =
      screen.font == platform::ScreenFont::Console ? fonts.console : fonts.standard;
  for (int row = area.row; row < area.row + area.rows; ++row) {
    for (int column = area.column; column < area.column + area.columns; ++column) {
      const platform::Cell& cell = screen.At(column, row);
      const CellColors colors = monochrome ? MonochromeMonitor(cell.attr) : ColorMonitor(cell.attr);
      const uint8_t* glyph = &font[cell.ch * kCellHeightPx];
      // Cell column 2, row 1 starts at pixel 14 * 640 + 16 = 8976. The area is not clipped, so it
      // must lie within the screen.
      uint32_t* origin = &pixels[(row * kCellHeightPx) * kPictureWidthPx + column * kCellWidthPx];
      for (int y = 0; y < kCellHeightPx; ++y) {
        // The underline replaces the glyph's own bits in that row, making it solid across the
        // cell.
        const int bits = (colors.underline && y == kUnderlineRow) ? 0xFF : glyph[y];
        uint32_t* line = origin + y * kPictureWidthPx;
        for (int x = 0; x < kCellWidthPx; ++x) {
          line[x] = (bits & (0x80 >> x)) ? colors.foreground : colors.background;
        }
      }
    }
  }
  if (!cursor_on || screen.cursor_shape == platform::CursorShape::Hidden) return;
  const bool in_area = screen.cursor_column >= area.column &&
                       screen.cursor_column < area.column + area.columns && screen.cursor_row >= area.row &&
                       screen.cursor_row < area.row + area.rows;
  if (!in_area) return;
  const platform::Cell& under = screen.At(screen.cursor_column, screen.cursor_row);
  // The cursor takes the foreground of the cell beneath it, so it must be drawn after the cells or
  // they would cover it.
  const uint32_t color = (monochrome ? MonochromeMonitor(under.attr) : ColorMonitor(under.attr)).foreground;
  const CursorRows rows = RowsOf(screen.cursor_shape);
  for (int y = rows.first; y <= rows.last; ++y) {
    uint32_t* line = &pixels[(screen.cursor_row * kCellHeightPx + y) * kPictureWidthPx +
                             screen.cursor_column * kCellWidthPx];
    for (int x = 0; x < kCellWidthPx; ++x) line[x] = color;
  }
}

void DrawScreen(const platform::TextScreen& screen, const PictureFonts& fonts, bool monochrome,
                bool cursor_on, std::span<uint32_t> pixels) {
  DrawCells(screen, fonts, monochrome, cursor_on, kWholeScreen, pixels);
}

}  // namespace hosts
