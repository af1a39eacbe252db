// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace hosts {

// Writes pixels (0xAARRGGBB, row by row) as an 8-bit RGB PNG file, put in
// place by posix::ReplaceFile: a write that fails leaves what was there
// as it was, and a device or a pipe is written and never removed. False
// when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, std::span<const uint32_t> pixels);

}  // namespace hosts
