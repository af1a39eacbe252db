// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/terminal/screen_text.h"

#include <vector>

#include "platform/cp437.h"

namespace hosts {

// Converts each row through the glyph table and trims it, then joins the rows between the
// outermost non-blank ones. Blank rows inside that range remain as empty lines.
std::string ScreenText(const platform::TextScreen& screen, const GlyphTable& glyphs) {
  std::vector<std::string> rows;
  for (int row = 0; row < platform::kScreenRows; ++row) {
    std::string line;
    for (int column = 0; column < platform::kScreenColumns; ++column) {
      platform::AppendUtf8(line, static_cast<char32_t>(glyphs[screen.At(column, row).ch]));
    }
    // For an all-blank row the search returns npos, and adding 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    rows.push_back(std::move(line));
  }
  std::string text;
  size_t first = 0;
  while (first < rows.size() && rows[first].empty()) ++first;
  size_t end = rows.size();
  while (end > first && rows[end - 1].empty()) --end;
  for (size_t row = first; row < end; ++row) text += rows[row] + "\n";
  return text;
}

}  // namespace hosts
