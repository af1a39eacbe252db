// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/blank_trim.h"

namespace console {

// Finds the outermost characters that are not spaces and copies the stretch between them; tabs and
// line ends count as text.
std::string TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace console
