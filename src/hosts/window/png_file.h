// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace hosts {

// Writes pixels (0xAARRGGBB, row by row) as an 8-bit RGB PNG file. False
// when the file cannot be written; a half-written file is removed.
bool WritePng(const std::string& path, int width, int height, std::span<const uint32_t> pixels);

}  // namespace hosts
