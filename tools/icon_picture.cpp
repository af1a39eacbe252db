// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/icon_picture.h"

#include <algorithm>
#include <cstdio>

#include "console/atmosphere_window.h"
#include "console/console_font.h"
#include "console/screen_window.h"
#include "hosts/picture/screen_picture.h"
#include "hosts/picture/standard_font.h"

namespace icon {
namespace {

constexpr int kColumns = kDrawnSizePx / hosts::kCellWidthPx;
constexpr int kCellRows = 4;
constexpr uint8_t kLetter = 'M';
constexpr uint8_t kBlank = ' ';

// The stones of the tablet's sides, top to bottom: the rounded top, a wall
// row and the rounded bottom, as the game and its menu frame their text.
constexpr uint8_t kLeftStones[] = {console::kFrameTopLeft, 0xE5, 0x88};
constexpr uint8_t kRightStones[] = {console::kFrameTopRight[1], 0xEA, 0x87};

// The frieze and the tablet as cells of a text screen, from its top left.
platform::TextScreen TabletScreen() {
  const console::WindowSettings colors;
  platform::TextScreen screen;
  screen.font = platform::ScreenFont::Console;
  for (int column = 0; column < kColumns; ++column) {
    screen.At(column, 0) = {console::kStatusBarChar, console::kStatusBarColorAttr};
  }
  for (int row = 1; row < kCellRows; ++row) {
    screen.At(0, row) = {kLeftStones[row - 1], colors.BorderAttr};
    for (int column = 1; column + 1 < kColumns; ++column) {
      screen.At(column, row) = {kBlank, colors.NormalAttr};
    }
    screen.At(kColumns - 1, row) = {kRightStones[row - 1], colors.BorderAttr};
  }
  return screen;
}

// The rows and columns of a glyph that hold ink, as half-open ranges.
struct InkBox {
  int top = hosts::kCellHeightPx, bottom = 0, left = hosts::kCellWidthPx, right = 0;
};
InkBox InkOf(const uint8_t* glyph) {
  InkBox box;
  for (int y = 0; y < hosts::kCellHeightPx; ++y) {
    for (int x = 0; x < hosts::kCellWidthPx; ++x) {
      if (!(glyph[y] & (0x80 >> x))) continue;
      box = {std::min(box.top, y), std::max(box.bottom, y + 1), std::min(box.left, x),
             std::max(box.right, x + 1)};
    }
  }
  return box;
}

// The letter, magnified, in the page's ink colour at the centre of the page.
void DrawLetter(Picture& picture) {
  const uint8_t* glyph = &console::ConsoleFont()[kLetter * console::kGlyphRows];
  const InkBox ink = InkOf(glyph);
  const uint32_t color = hosts::ColorMonitor(console::WindowSettings{}.NormalAttr).foreground;
  const int page_width = kDrawnSizePx - 2 * kPageLeftPx;
  const int page_height = (kCellRows - 1) * hosts::kCellHeightPx;
  const int left = kPageLeftPx + (page_width - (ink.right - ink.left) * kLetterScale) / 2;
  const int top = kTabletTopPx + (page_height - (ink.bottom - ink.top) * kLetterScale) / 2;
  for (int y = ink.top; y < ink.bottom; ++y) {
    for (int x = ink.left; x < ink.right; ++x) {
      if (!(glyph[y] & (0x80 >> x))) continue;
      for (int dy = 0; dy < kLetterScale; ++dy) {
        const int row = top + (y - ink.top) * kLetterScale + dy;
        const int column = left + (x - ink.left) * kLetterScale;
        std::fill_n(&picture[row * kDrawnSizePx + column], kLetterScale, color);
      }
    }
  }
}

}  // namespace

Picture DrawIcon() {
  const platform::TextScreen screen = TabletScreen();
  std::vector<uint32_t> drawn(hosts::kPictureWidthPx * hosts::kPictureHeightPx);
  // In colour, without the cursor.
  hosts::DrawScreen(screen, {hosts::StandardFont(), console::ConsoleFont()}, false, false, drawn);
  Picture picture(kDrawnSizePx * kDrawnSizePx, hosts::kPalette[0]);
  for (int y = 0; y < kCellRows * hosts::kCellHeightPx; ++y) {
    std::copy_n(&drawn[y * hosts::kPictureWidthPx], kDrawnSizePx,
                &picture[(kFriezeTopPx + y) * kDrawnSizePx]);
  }
  DrawLetter(picture);
  return picture;
}

Picture Resample(std::span<const uint32_t> picture, int from_px, int to_px) {
  // In units of 1/(from_px * to_px) of the picture's side, an old pixel is
  // to_px long and a new one from_px.
  Picture resampled(static_cast<size_t>(to_px) * to_px);
  const auto overlap = [&](int old_pixel, int new_pixel) {
    return std::max(0, std::min((old_pixel + 1) * to_px, (new_pixel + 1) * from_px) -
                           std::max(old_pixel * to_px, new_pixel * from_px));
  };
  for (int y = 0; y < to_px; ++y) {
    for (int x = 0; x < to_px; ++x) {
      uint64_t sums[3] = {0, 0, 0};
      for (int old_y = y * from_px / to_px; old_y * to_px < (y + 1) * from_px; ++old_y) {
        for (int old_x = x * from_px / to_px; old_x * to_px < (x + 1) * from_px; ++old_x) {
          const uint64_t weight = static_cast<uint64_t>(overlap(old_y, y)) * overlap(old_x, x);
          const uint32_t pixel = picture[old_y * from_px + old_x];
          for (int channel = 0; channel < 3; ++channel) {
            sums[channel] += weight * ((pixel >> (16 - 8 * channel)) & 0xFF);
          }
        }
      }
      const uint64_t total = static_cast<uint64_t>(from_px) * from_px;
      uint32_t pixel = 0xFF000000;
      for (int channel = 0; channel < 3; ++channel) {
        pixel |= static_cast<uint32_t>((sums[channel] + total / 2) / total) << (16 - 8 * channel);
      }
      resampled[y * to_px + x] = pixel;
    }
  }
  return resampled;
}

std::string SvgOf(std::span<const uint32_t> picture, int size_px) {
  // Runs of one colour in a row, each grown downwards while the rows below
  // repeat it exactly.
  struct Run {
    int x, y, width, height;
    uint32_t color;
  };
  std::vector<Run> runs;
  std::vector<size_t> open;  // the runs that reach the previous row
  for (int y = 0; y < size_px; ++y) {
    std::vector<size_t> reaching;
    for (int x = 0; x < size_px;) {
      const uint32_t color = picture[y * size_px + x];
      int end = x + 1;
      while (end < size_px && picture[y * size_px + end] == color) ++end;
      const auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
        return runs[i].x == x && runs[i].width == end - x && runs[i].color == color;
      });
      if (above != open.end()) {
        ++runs[*above].height;
        reaching.push_back(*above);
      } else {
        runs.push_back({x, y, end - x, 1, color});
        reaching.push_back(runs.size() - 1);
      }
      x = end;
    }
    open = std::move(reaching);
  }
  const auto number = [](int value) { return std::to_string(value); };
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(size_px) + "\" height=\"" +
                    number(size_px) + "\" viewBox=\"0 0 " + number(size_px) + " " + number(size_px) +
                    "\" shape-rendering=\"crispEdges\">\n";
  for (const Run& run : runs) {
    char fill[8];
    std::snprintf(fill, sizeof fill, "#%06x", run.color & 0xFFFFFF);
    svg += "<rect x=\"" + number(run.x) + "\" y=\"" + number(run.y) + "\" width=\"" + number(run.width) +
           "\" height=\"" + number(run.height) + "\" fill=\"" + fill + "\"/>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace icon
