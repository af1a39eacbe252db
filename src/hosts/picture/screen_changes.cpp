// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/picture/screen_changes.h"

#include <algorithm>
#include <array>
#include <optional>

namespace hosts {
namespace {

using platform::kScreenColumns;
using platform::kScreenRows;

// The columns of one row that changed, first and last included.
struct RowChange {
  // The empty range starts inverted so that the first Add sets both ends: Add(5) gives first 5 and
  // last 5.
  int first = kScreenColumns;
  int last = -1;
  bool Any() const { return last >= 0; }
  void Add(int column) {
    first = std::min(first, column);
    last = std::max(last, column);
  }
};

// Where the cursor shows and in what shape; nothing while it is off.
struct CursorLook {
  int column = 0;
  int row = 0;
  platform::CursorShape shape = platform::CursorShape::Hidden;
  friend bool operator==(const CursorLook&, const CursorLook&) = default;
};

// A hidden cursor and one in its off phase both give nothing, so they compare equal, and moving a
// cursor that does not show marks no cells.
std::optional<CursorLook> LookOf(const ShownScreen& shown) {
  const platform::TextScreen& screen = shown.screen;
  if (!shown.cursor_on || screen.cursor_shape == platform::CursorShape::Hidden) return std::nullopt;
  return CursorLook{screen.cursor_column, screen.cursor_row, screen.cursor_shape};
}

}  // namespace

std::vector<CellArea> ChangedAreas(const ShownScreen* before, const ShownScreen& after) {
  if (!before || before->screen.font != after.screen.font) return {kWholeScreen};
  std::array<RowChange, kScreenRows> rows;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      if (before->screen.At(column, row) != after.screen.At(column, row)) rows[row].Add(column);
    }
  }
  const std::optional<CursorLook> was = LookOf(*before);
  const std::optional<CursorLook> is = LookOf(after);
  // A move marks the old cell and the new one; a change of shape alone marks the same cell twice,
  // which leaves the range as it is.
  if (was != is) {
    if (was) rows[was->row].Add(was->column);
    if (is) rows[is->row].Add(is->column);
  }
  std::vector<CellArea> areas;
  for (int row = 0; row < kScreenRows; ++row) {
    if (!rows[row].Any()) continue;
    RowChange band = rows[row];
    const int top = row;
    // Moves the outer loop's row along, so rows taken into this band are not visited again. Adding
    // both ends of each row widens the band to cover them all: column 10 to 12 changed in row 3
    // and column 40 in row 4 give one area at column 10, row 3, 31 columns by 2 rows.
    while (row + 1 < kScreenRows && rows[row + 1].Any()) {
      ++row;
      band.Add(rows[row].first);
      band.Add(rows[row].last);
    }
    areas.push_back(CellArea{band.first, top, band.last - band.first + 1, row - top + 1});
  }
  return areas;
}

}  // namespace hosts
