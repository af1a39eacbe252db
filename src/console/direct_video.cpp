// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/direct_video.h"

#include <algorithm>

#include "platform/machine.h"

namespace console {
namespace {

using platform::Cell;
using platform::ConsoleWindow;
using platform::Screen;

// Calls put(screen column, screen row, i) for up to `count` cells from
// (column, row), cut at the window's right edge; 0-based screen positions.
template <typename Put>
void ForRun(int column, int row, int count, Put put) {
  platform::WindowRect w = ConsoleWindow();
  // Window bounds and the given position both count from 1: column 3 in a window whose left edge
  // is 5 becomes screen column 6.
  int screen_column = column - 1 + (w.left - 1);
  int screen_row = row - 1 + (w.top - 1);
  // A run that starts left of or above the window is dropped whole, not cut to the part that would
  // show.
  if (column < 1 || row < 1 || count <= 0) return;
  if (screen_column > w.right - 1 || screen_row > w.bottom - 1) return;
  // The 1-based right edge is also the 0-based column just past it: with right 80 and screen
  // column 78, two cells remain.
  count = std::min(count, w.right - screen_column);
  for (int i = 0; i < count; ++i) put(screen_column + i, screen_row, i);
}

}  // namespace

void WriteAt(int column, int row, std::string_view text, uint8_t attr) {
  ForRun(column, row, static_cast<int>(text.size()), [&](int c, int r, int i) {
    Screen().At(c, r) = Cell{static_cast<uint8_t>(text[i]), attr};
  });
}

void FillCells(int column, int row, int count, uint8_t ch, uint8_t attr) {
  ForRun(column, row, count, [&](int c, int r, int) { Screen().At(c, r) = Cell{ch, attr}; });
}

void FillWindow(uint8_t ch, uint8_t attr) {
  platform::WindowRect w = ConsoleWindow();
  // Both edges belong to the window, hence the + 1; rows and columns are relative to it because
  // ForRun adds its offset.
  for (int row = 1; row <= w.bottom - w.top + 1; ++row) {
    FillCells(1, row, w.right - w.left + 1, ch, attr);
  }
}

// Counts bytes, two for each cell (character and attribute): 80 by 25 gives 4000.
int WindowSaveSize() {
  platform::WindowRect w = ConsoleWindow();
  return (w.right - w.left + 1) * (w.bottom - w.top + 1) * 2;
}

// Copies row by row from the top left, the order RestoreWindow reads back; the cells carry no
// record of the window's size.
std::vector<Cell> SaveWindow() {
  platform::WindowRect w = ConsoleWindow();
  std::vector<Cell> cells;
  cells.reserve(static_cast<size_t>(WindowSaveSize() / 2));
  for (int row = w.top; row <= w.bottom; ++row) {
    for (int column = w.left; column <= w.right; ++column) {
      cells.push_back(Screen().At(column - 1, row - 1));
    }
  }
  return cells;
}

// The window must have the width it had when saved, or the rows shift. Too few cells leave the
// rest of the screen as it is; surplus ones are ignored.
void RestoreWindow(const std::vector<Cell>& cells) {
  platform::WindowRect w = ConsoleWindow();
  size_t i = 0;
  for (int row = w.top; row <= w.bottom; ++row) {
    for (int column = w.left; column <= w.right && i < cells.size(); ++column) {
      Screen().At(column - 1, row - 1) = cells[i++];
    }
  }
}

}  // namespace console
