// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "hosts/picture/screen_picture.h"

namespace hosts {

// A rectangle of pixels, of the picture or of an output.
struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

// The pixels of the picture that the cells of `area` cover.
PixelArea PixelsOf(CellArea area);

// Where the 640 x 350 picture goes in an output of the given pixel size: as
// a monitor of its time showed it, 4:3 and centred, the rest black. The
// largest 4:3 rectangle that fits. With `integer_scale` every pixel of
// the picture becomes the same whole number of output pixels across and the
// same whole number down (the pair nearest to 4:3 among the largest that
// fit), so every row and column of the font keeps its width; an output
// smaller than the picture gets the 4:3 fit.
PixelArea PlacePicture(int output_width, int output_height, bool integer_scale);

// The whole-number scale of PlacePicture when one keeps the picture 4:3,
// otherwise the 4:3 fit.
PixelArea PlaceSharpPicture(int output_width, int output_height);

}  // namespace hosts
