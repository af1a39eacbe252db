// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/png_file.h"

#include <png.h>

#include <string>
#include <vector>

#include "posix/file_replace.h"

namespace hosts {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
  bytes->append(reinterpret_cast<const char*>(data), length);
}

void FlushNothing(png_structp) {}

// libpng reports errors by a long jump back into the function that set it
// up; nothing with a destructor may live between the two.
bool EncodeRows(std::string* bytes, int width, int height, png_bytepp rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, bytes, AppendBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, std::span<const uint32_t> pixels) {
  std::vector<png_byte> rgb;
  rgb.reserve(pixels.size() * 3);
  for (uint32_t pixel : pixels) {
    rgb.push_back(static_cast<png_byte>(pixel >> 16));
    rgb.push_back(static_cast<png_byte>(pixel >> 8));
    rgb.push_back(static_cast<png_byte>(pixel));
  }
  std::vector<png_bytep> rows;
  for (int y = 0; y < height; ++y) rows.push_back(&rgb[static_cast<size_t>(y) * width * 3]);
  std::string bytes;
  if (!EncodeRows(&bytes, width, height, rows.data())) return false;
  // The window stops while the picture is written, so a pipe with no one
  // reading it is not waited for: the screenshot fails instead.
  return posix::ReplaceFile(path, bytes, {});
}

}  // namespace hosts
