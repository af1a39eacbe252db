// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// A PNG file read back with libpng, for the tests of the pictures the
// program and its build write.
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xFFRRGGBB
  uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};

// The picture in `path`; an empty one when it cannot be read.
inline Picture ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_BGRA;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.pixels.resize(image.width * image.height);
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) return {};
  return picture;
}

}  // namespace testing_support
