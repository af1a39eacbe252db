// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/picture_scaler.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <utility>

#include "hosts/picture/screen_picture.h"

namespace hosts {
namespace {

// The source pixel under the centre of each of `output` pixels that show
// `source` pixels, (i + 1/2) * source / output; a centre on the edge
// between two goes to the first, as OpenGL's nearest sampling takes it.
std::vector<int> SourceOf(int output, int source) {
  std::vector<int> map(static_cast<size_t>(std::max(output, 0)));
  for (int i = 0; i < output; ++i) {
    const int64_t at = ((int64_t{2} * i + 1) * source - 1) / (int64_t{2} * output);
    map[i] = static_cast<int>(std::min<int64_t>(at, source - 1));
  }
  return map;
}

// The output pixels in [first, first + count) of the source: those whose
// centre falls on them, offset by `origin`.
std::pair<int, int> Span(const std::vector<int>& map, int origin, int first, int count) {
  const auto begin = std::lower_bound(map.begin(), map.end(), first);
  const auto end = std::lower_bound(begin, map.end(), first + count);
  return {origin + static_cast<int>(begin - map.begin()), static_cast<int>(end - begin)};
}

}  // namespace

PictureScaler::PictureScaler(int output_width, int output_height, bool integer_scale)
    : output_width_(output_width),
      output_height_(output_height),
      place_(PlacePicture(output_width, output_height, integer_scale)),
      source_x_(SourceOf(place_.width, kPictureWidthPx)),
      source_y_(SourceOf(place_.height, kPictureHeightPx)) {}

PixelArea PictureScaler::OutputOf(PixelArea picture_area) const {
  const auto [x, width] = Span(source_x_, place_.x, picture_area.x, picture_area.width);
  const auto [y, height] = Span(source_y_, place_.y, picture_area.y, picture_area.height);
  return {x, y, width, height};
}

void PictureScaler::Scale(std::span<const uint32_t> picture, PixelArea output_area, uint32_t* out,
                          int pitch_px) const {
  assert(picture.size() == static_cast<size_t>(kPictureWidthPx * kPictureHeightPx));
  assert(output_area.x >= place_.x && output_area.x + output_area.width <= place_.x + place_.width);
  assert(output_area.y >= place_.y && output_area.y + output_area.height <= place_.y + place_.height);
  const int* columns = &source_x_[output_area.x - place_.x];
  const uint32_t* previous = nullptr;
  int previous_row = -1;
  for (int y = 0; y < output_area.height; ++y) {
    uint32_t* line = out + static_cast<ptrdiff_t>(y) * pitch_px;
    const int row = source_y_[output_area.y - place_.y + y];
    // Rows scaled from the same picture row are the same pixels.
    if (row == previous_row) {
      std::memcpy(line, previous, sizeof(uint32_t) * output_area.width);
    } else {
      const uint32_t* source = &picture[static_cast<size_t>(row) * kPictureWidthPx];
      for (int x = 0; x < output_area.width; ++x) line[x] = source[columns[x]];
    }
    previous = line;
    previous_row = row;
  }
}

}  // namespace hosts
