// SPDX-License-Identifier: GPL-2.0-or-later
// The icons the build drew, read back from the files it installs.
#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <string>

#include "console/console_font.h"
#include "hosts/picture/screen_picture.h"
#include "png_picture.h"
#include "tools/icon_picture.h"

namespace {

using hosts::kCellHeightPx;
using hosts::kCellWidthPx;
using icon::kDrawnSizePx;
using icon::kFriezeTopPx;
using icon::kPageLeftPx;
using icon::kTabletTopPx;
using testing_support::Picture;
using testing_support::ReadPng;

// The sizes the build draws.
constexpr int kSizesPx[] = {MORVANDIA_ICON_SIZES};
// The sizes at which every pixel of the font is a whole square of pixels.
constexpr int kSharpSizesPx[] = {64, 128, 256};
constexpr int kSmallSizesPx[] = {16, 32, 48};

// The game's colours: the meander in dark grey on cyan, the tablet in grey,
// its letters in black.
constexpr uint32_t kCyan = 0xFF00AAAA;
constexpr uint32_t kDarkGrey = 0xFF555555;
constexpr uint32_t kGrey = 0xFFAAAAAA;
constexpr uint32_t kBlack = 0xFF000000;

constexpr uint8_t kMeander = 0xB2;

std::string IconFolder(const std::string& size) {
  return std::string(MORVANDIA_ICON_THEME) + "/" + size + "/apps/";
}
Picture Icon(int size_px) {
  const std::string size = std::to_string(size_px);
  return ReadPng(IconFolder(size + "x" + size) + "morvandia.png");
}

bool FontPixel(uint8_t code, int x, int y) {
  return console::ConsoleFont()[code * console::kGlyphRows + y] & (0x80 >> x);
}

TEST(IconTest, EveryPngIsASquareOfItsSizeAndTheSvgIsTheDrawnPicture) {
  for (int size : kSizesPx) {
    const Picture picture = Icon(size);
    EXPECT_EQ(picture.width, size);
    EXPECT_EQ(picture.height, size);
  }
  std::ifstream svg(IconFolder("scalable") + "morvandia.svg");
  std::string first_line;
  std::getline(svg, first_line);
  EXPECT_NE(first_line.find("viewBox=\"0 0 64 64\""), std::string::npos) << first_line;
}

TEST(IconTest, AtSharpSizesTheFriezeIsTheFontsMeanderInDarkGreyOnCyan) {
  for (int size : kSharpSizesPx) {
    const Picture picture = Icon(size);
    ASSERT_EQ(picture.width, size);
    const int scale = size / kDrawnSizePx;
    for (int x = 0; x < kDrawnSizePx; ++x) {
      for (int y = 0; y < kCellHeightPx; ++y) {
        const uint32_t expected = FontPixel(kMeander, x % kCellWidthPx, y) ? kDarkGrey : kCyan;
        // The last pixel of the square the font's pixel became.
        ASSERT_EQ(picture.At(x * scale + scale - 1, (kFriezeTopPx + y) * scale + scale - 1), expected)
            << size << " px at " << x << "," << y;
      }
    }
  }
}

TEST(IconTest, AtSharpSizesTheTabletIsGreyAndCarriesTheFontsLetterMagnified) {
  const int letter_pixels = [] {
    int count = 0;
    for (int row = 0; row < console::kGlyphRows; ++row) {
      count += std::popcount(console::ConsoleFont()[uint8_t{'M'} * console::kGlyphRows + row]);
    }
    return count * icon::kLetterScale * icon::kLetterScale;
  }();
  for (int size : kSharpSizesPx) {
    const Picture picture = Icon(size);
    ASSERT_EQ(picture.width, size);
    const int scale = size / kDrawnSizePx;
    int black = 0;
    int grey = 0;
    // The page between the two stone columns, three rows of cells.
    for (int y = kTabletTopPx * scale; y < (kTabletTopPx + 3 * kCellHeightPx) * scale; ++y) {
      for (int x = kPageLeftPx * scale; x < (kDrawnSizePx - kPageLeftPx) * scale; ++x) {
        black += picture.At(x, y) == kBlack;
        grey += picture.At(x, y) == kGrey;
      }
    }
    const int page = (kDrawnSizePx - 2 * kPageLeftPx) * 3 * kCellHeightPx * scale * scale;
    EXPECT_EQ(black, letter_pixels * scale * scale) << size;
    EXPECT_EQ(grey, page - black) << size;
  }
}

TEST(IconTest, AtSmallSizesTheTabletStaysGreyAndTheFriezeCyan) {
  for (int size : kSmallSizesPx) {
    const Picture picture = Icon(size);
    ASSERT_EQ(picture.width, size);
    // A point of the page between the left stones and the letter.
    const auto at = [&](int drawn_px) { return drawn_px * size / kDrawnSizePx; };
    EXPECT_EQ(picture.At(at(kPageLeftPx + 4), at(kTabletTopPx + 21)), kGrey) << size;
    // Every pixel that shows the frieze alone mixes its dark grey with cyan.
    for (int y = 0; y < size; ++y) {
      if (y * kDrawnSizePx < kFriezeTopPx * size) continue;
      if ((y + 1) * kDrawnSizePx > (kFriezeTopPx + kCellHeightPx) * size) break;
      for (int x = 0; x < size; ++x) {
        const uint32_t pixel = picture.At(x, y);
        const uint32_t red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
        EXPECT_EQ(green, blue) << size << " px at " << x << "," << y;
        EXPECT_GT(blue, red) << size << " px at " << x << "," << y;
      }
    }
  }
}

}  // namespace
