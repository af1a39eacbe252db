// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/text_screen.h"

// The text screen as the display adapter draws it: 80 x 25 cells of 8 x 14
// pixels, 640 x 350 in all, each pixel 0xAARRGGBB.
namespace hosts {

inline constexpr int kCellWidthPx = 8;
inline constexpr int kCellHeightPx = 14;
inline constexpr int kPictureWidthPx = platform::kScreenColumns * kCellWidthPx;
inline constexpr int kPictureHeightPx = platform::kScreenRows * kCellHeightPx;

// The hardware cursor is on for 16 frames of a 60 Hz display, then off for
// 16, counted from `start_ns`, the moment the host started.
inline constexpr uint64_t kCursorBlinkNs = 267'000'000;
// Whether the blinking cursor is in its lit half at `now_ns`.
constexpr bool CursorOnAt(uint64_t start_ns, uint64_t now_ns) {
  return ((now_ns - start_ns) / kCursorBlinkNs) % 2 == 0;
}
// The first moment after `now_ns` at which the cursor blinks.
constexpr uint64_t NextBlinkAt(uint64_t start_ns, uint64_t now_ns) {
  return start_ns + ((now_ns - start_ns) / kCursorBlinkNs + 1) * kCursorBlinkNs;
}

// The 16 text colours of the colour adapters, as the VGA's text-mode
// palette has them: two thirds of full intensity for each primary of a
// colour, a third of it more on every primary for the bright ones, and brown
// with its green halved.
inline constexpr std::array<uint32_t, 16> kPalette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};

struct PictureFonts {
  // 256 glyphs of kCellHeightPx rows each, bit 7 the leftmost pixel.
  std::span<const uint8_t> standard;  // the adapter's own
  std::span<const uint8_t> console;   // the console font, loaded by the game
};

// How a monitor shows an attribute: the pixels' colours and whether the
// cell is underlined.
struct CellColors {
  uint32_t foreground;
  uint32_t background;
  bool underline = false;
};
// A colour monitor: low nibble foreground, high nibble background.
CellColors ColorMonitor(uint8_t attr);
// A monochrome monitor: black, normal and bright; 70h reverse video, a
// foreground of 1 on black underlined, black on black not shown.
CellColors MonochromeMonitor(uint8_t attr);

// A rectangle of whole cells of the screen.
struct CellArea {
  int column = 0;
  int row = 0;
  int columns = 0;
  int rows = 0;
  friend bool operator==(const CellArea&, const CellArea&) = default;
};
inline constexpr CellArea kWholeScreen{0, 0, platform::kScreenColumns, platform::kScreenRows};

// Draws the cells of `area` into `pixels` (kPictureWidthPx * kPictureHeightPx,
// row by row), in the font the screen asks for, the cursor included when it
// is in the area, `cursor_on` and its shape is not hidden; the pixels of the
// other cells stay as they are.
void DrawCells(const platform::TextScreen& screen, const PictureFonts& fonts, bool monochrome, bool cursor_on,
               CellArea area, std::span<uint32_t> pixels);

// DrawCells over the whole screen.
void DrawScreen(const platform::TextScreen& screen, const PictureFonts& fonts, bool monochrome,
                bool cursor_on, std::span<uint32_t> pixels);

}  // namespace hosts
