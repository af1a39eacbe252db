// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/picture/picture_placement.h"

#include <gtest/gtest.h>

namespace {

using hosts::PixelArea;

TEST(PicturePlacementTest, CellsCoverTheirEightByFourteenPixelsEach) {
  EXPECT_EQ(hosts::PixelsOf(hosts::kWholeScreen), (PixelArea{0, 0, 640, 350}));
  EXPECT_EQ(hosts::PixelsOf({10, 20, 3, 2}), (PixelArea{80, 280, 24, 28}));
}

TEST(PicturePlacementTest, ThePictureIsShownFourByThreeCentredOrInWholePixelSteps) {
  struct Case {
    int width, height;
    bool integer_scale;
    PixelArea expected;
  };
  const Case cases[] = {
      {640, 480, false, {0, 0, 640, 480}},
      {1920, 1080, false, {240, 0, 1440, 1080}},
      {800, 800, false, {0, 100, 800, 600}},
      // Whole steps: 2 across and 3 down is within a tenth of 4:3 ...
      {1920, 1080, true, {320, 15, 1280, 1050}},
      // ... 3 and 4 nearer still ...
      {2560, 1440, true, {320, 20, 1920, 1400}},
      // ... where none keeps the shape, the nearest, the larger of equals ...
      {1280, 960, true, {0, 130, 1280, 700}},
      // ... and an output smaller than the picture gets the 4:3 fit.
      {600, 400, true, {33, 0, 533, 399}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hosts::PlacePicture(c.width, c.height, c.integer_scale), c.expected)
        << c.width << "x" << c.height << (c.integer_scale ? " integer" : "");
  }
}

TEST(PicturePlacementTest, TheSharpPictureTakesWholeStepsOnlyWhereTheyKeepFourByThree) {
  // 2 across and 3 down keep the shape; at 1280 x 960 only 2 by 2 fit, far
  // from it, and 1000 x 609 holds only 1 by 1: both get the 4:3 fit.
  EXPECT_EQ(hosts::PlaceSharpPicture(1920, 1080), hosts::PlacePicture(1920, 1080, true));
  EXPECT_EQ(hosts::PlaceSharpPicture(1280, 960), hosts::PlacePicture(1280, 960, false));
  EXPECT_EQ(hosts::PlaceSharpPicture(1000, 609), (PixelArea{94, 0, 812, 609}));
}

}  // namespace
