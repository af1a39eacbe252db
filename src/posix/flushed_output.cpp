// SPDX-License-Identifier: GPL-2.0-or-later
#include "posix/flushed_output.h"

namespace posix {

// Passes the text by length, needing no final zero, then flushes.
void WriteFlushed(std::FILE* out, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), out);
  std::fflush(out);
}

}  // namespace posix
