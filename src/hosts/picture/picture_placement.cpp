// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/picture/picture_placement.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace hosts {
namespace {

// A 640 x 350 picture shown 4:3 has pixels this many times taller than wide.
constexpr double kPixelAspect = (3.0 * kPictureWidthPx) / (4.0 * kPictureHeightPx);
// Whole-number scales whose shape is off 4:3 by more than this are refused
// while a smaller picture can keep its shape.
constexpr double kShapeTolerance = 0.10;

PixelArea Centered(int output_width, int output_height, int width, int height) {
  return {(output_width - width) / 2, (output_height - height) / 2, width, height};
}

// The whole-number scale PlacePicture chooses, and whether it keeps the
// picture's shape within kShapeTolerance.
struct IntegerFit {
  PixelArea place;
  bool keeps_shape;
};

IntegerFit IntegerPlacement(int output_width, int output_height) {
  // The best pair keeps the shape and is the largest; failing any that keeps
  // it, the one nearest to it, the larger of equals.
  auto score = [](int across, int down) {
    const double error = std::abs(std::log(down / (across * kPixelAspect)));
    const double area = double{1} * across * down;
    const double rounded_error = std::round(error * 1e6);
    if (error <= kShapeTolerance) return std::tuple{true, area, -rounded_error};
    return std::tuple{false, -rounded_error, area};
  };
  int best_across = 1;
  int best_down = 1;
  for (int across = 1; across <= output_width / kPictureWidthPx; ++across) {
    for (int down = 1; down <= output_height / kPictureHeightPx; ++down) {
      if (score(across, down) > score(best_across, best_down)) {
        best_across = across;
        best_down = down;
      }
    }
  }
  return {Centered(output_width, output_height, kPictureWidthPx * best_across, kPictureHeightPx * best_down),
          std::get<0>(score(best_across, best_down))};
}

bool FitsWhole(int output_width, int output_height) {
  return output_width >= kPictureWidthPx && output_height >= kPictureHeightPx;
}

}  // namespace

PixelArea PixelsOf(CellArea area) {
  return {area.column * kCellWidthPx, area.row * kCellHeightPx, area.columns * kCellWidthPx,
          area.rows * kCellHeightPx};
}

PixelArea PlacePicture(int output_width, int output_height, bool integer_scale) {
  if (output_width <= 0 || output_height <= 0) return {};
  if (integer_scale && FitsWhole(output_width, output_height)) {
    return IntegerPlacement(output_width, output_height).place;
  }
  const int width = std::min(output_width, output_height * 4 / 3);
  const int height = std::min(output_height, width * 3 / 4);
  return Centered(output_width, output_height, width, height);
}

PixelArea PlaceSharpPicture(int output_width, int output_height) {
  if (FitsWhole(output_width, output_height)) {
    const IntegerFit fit = IntegerPlacement(output_width, output_height);
    if (fit.keeps_shape) return fit.place;
  }
  return PlacePicture(output_width, output_height, false);
}

}  // namespace hosts
