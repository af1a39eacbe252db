// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdio>
#include <string_view>

namespace posix {

// Writes the text to `out` and flushes it at once, so that a reader of the
// file sees it as soon as the screen shows it.
void WriteFlushed(std::FILE* out, std::string_view text);

}  // namespace posix
