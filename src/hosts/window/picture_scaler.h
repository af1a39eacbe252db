// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "hosts/picture/picture_placement.h"

namespace hosts {

// The 640 x 350 picture scaled into an output of a given pixel size and
// placed there as PlacePicture places it, each output pixel the picture's
// pixel under its centre, as a graphics card's nearest sampling takes it.
// Parts of the picture scale to exactly the pixels the whole would give.
class PictureScaler {
 public:
  PictureScaler(int output_width, int output_height, bool integer_scale);

  int OutputWidth() const { return output_width_; }
  int OutputHeight() const { return output_height_; }
  const PixelArea& Placement() const { return place_; }

  // The output pixels that show the picture's pixels in `picture_area`.
  PixelArea OutputOf(PixelArea picture_area) const;
  // Writes the output pixels of `output_area`, which lies within the
  // placement, from `picture` (row by row): output pixel (x, y) goes to
  // `out[(y - output_area.y) * pitch_px + x - output_area.x]`.
  void Scale(std::span<const uint32_t> picture, PixelArea output_area, uint32_t* out, int pitch_px) const;

 private:
  int output_width_;
  int output_height_;
  PixelArea place_;
  // For each column and each row of the placement, the picture's column and
  // row under its centre.
  std::vector<int> source_x_;
  std::vector<int> source_y_;
};

}  // namespace hosts
