// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace command {

// A history of command lines read where it is kept, without a copy: it
// grows at its end, and its revision changes whenever it changes otherwise
// (lines taken back), so that a copy of its first lines is known to still
// be its beginning for as long as the revision stays.
struct HistoryLines {
  size_t count = 0;
  std::function<const std::string&(size_t)> line;  // for an index below count
  uint64_t revision = 0;
};

// The lines of a vector (which must outlive the history) as a history of
// that revision.
inline HistoryLines LinesOf(const std::vector<std::string>& lines, uint64_t revision) {
  return {lines.size(), [&lines](size_t index) -> const std::string& { return lines[index]; }, revision};
}

}  // namespace command
