// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/picture_scaler.h"

#include <gtest/gtest.h>

#include <vector>

#include "hosts/picture/screen_picture.h"

namespace {

using hosts::kPictureHeightPx;
using hosts::kPictureWidthPx;
using hosts::PixelArea;

// No numbered pixel can have this value, as the 640 x 350 picture ends at 223999.
constexpr uint32_t kUntouched = 0xFFFFFFFF;

// Every pixel names its place in the picture.
std::vector<uint32_t> NumberedPicture() {
  std::vector<uint32_t> picture(kPictureWidthPx * kPictureHeightPx);
  // Pixel (x, y) holds y * width + x, so the remainder by the width gives back its column and the
  // quotient its row: 642 is column 2 of row 1.
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint32_t>(i);
  return picture;
}

// The right and bottom edges are outside, so areas that touch share no pixel.
bool Contains(PixelArea area, int x, int y) {
  return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

// A part of the picture scaled alone gives exactly the pixels that show it
// when the whole is scaled, and writes nothing else; with whole-number
// steps every picture pixel is a block of the same size.
TEST(PictureScalerTest, PartsScaleToThePixelsOfTheWhole) {
  struct Output {
    int width;
    int height;
    bool integer_scale;
  };
  const std::vector<uint32_t> picture = NumberedPicture();
  // The sizes cover enlarging by uneven steps, an output one pixel larger each way than the
  // picture, whole steps, and an output smaller than the picture.
  for (const Output& output : {Output{1280, 960, false}, Output{1000, 700, false}, Output{641, 351, false},
                               Output{1920, 1080, true}, Output{500, 300, false}}) {
    const hosts::PictureScaler scaler(output.width, output.height, output.integer_scale);
    const PixelArea& place = scaler.Placement();
    ASSERT_EQ(scaler.OutputOf({0, 0, kPictureWidthPx, kPictureHeightPx}), place);
    std::vector<uint32_t> whole(output.width * output.height, kUntouched);
    // The target pointer is the placement's top left corner and the last argument the length of an
    // output row. At 1920 x 1080 in whole steps the placement starts at (320, 15), which is index
    // 15 * 1920 + 320 = 29120.
    scaler.Scale(picture, place, &whole[place.y * output.width + place.x], output.width);
    const int across = place.width / kPictureWidthPx;
    const int down = place.height / kPictureHeightPx;
    // Runs only for whole steps, where the divisions above leave no remainder. At 2 across and 3
    // down, strides of 5 and 7 still reach every position within a block.
    for (int y = place.y; output.integer_scale && y < place.y + place.height; y += 7) {
      for (int x = place.x; x < place.x + place.width; x += 5) {
        const uint32_t source = whole[y * output.width + x];
        ASSERT_EQ(source % kPictureWidthPx, static_cast<uint32_t>((x - place.x) / across));
        ASSERT_EQ(source / kPictureWidthPx, static_cast<uint32_t>((y - place.y) / down));
      }
    }

    // The first cell, two cells in the middle, the last cell, and all but a border one cell wide.
    for (const PixelArea& part : {PixelArea{0, 0, 8, 14}, PixelArea{8 * 10, 14 * 20, 16, 14},
                                  PixelArea{632, 336, 8, 14}, PixelArea{8, 14, 624, 322}}) {
      const PixelArea out = scaler.OutputOf(part);
      std::vector<uint32_t> alone(whole.size(), kUntouched);
      scaler.Scale(picture, out, &alone[out.y * output.width + out.x], output.width);
      for (int y = 0; y < output.height; ++y) {
        for (int x = 0; x < output.width; ++x) {
          const uint32_t shown = whole[y * output.width + x];
          // Membership is worked out from the picture pixel that the whole scaling put here, not
          // from OutputOf, so the area can be checked against it.
          const bool of_part =
              shown != kUntouched && Contains(part, shown % kPictureWidthPx, shown / kPictureWidthPx);
          ASSERT_EQ(Contains(out, x, y), of_part)
              << output.width << "x" << output.height << " at " << x << "," << y;
          // Outside the part the buffer must keep its filler, which catches a write past the
          // edges.
          ASSERT_EQ(alone[y * output.width + x], of_part ? shown : kUntouched);
        }
      }
    }
  }
}

}  // namespace
