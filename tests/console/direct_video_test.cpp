// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/direct_video.h"

#include "console/screen_window.h"
#include "headless_machine.h"

namespace {

using platform::Cell;
using testing_support::HeadlessMachine;

class DirectVideoTest : public HeadlessMachine {
 protected:
  static void InTheGameWindow() { platform::ConsoleSetWindow(console::kGameWindow); }
};

TEST_F(DirectVideoTest, WritesAreRelativeToTheConsoleWindowAndClippedToIt) {
  InTheGameWindow();
  platform::ConsoleGoto(5, 5);
  console::WriteAt(1, 1, "Hola", 0x1E);
  EXPECT_EQ(CellAt(2, 2), (Cell{'H', 0x1E}));
  EXPECT_EQ(CellAt(5, 2), (Cell{'a', 0x1E}));
  // A run that would cross the right edge is cut there, never wrapped.
  console::WriteAt(76, 3, "abcdefgh", 0x70);  // screen columns 77 to 79 of row 4
  EXPECT_EQ(RowText(4).substr(76, 4), "abc ");
  EXPECT_EQ(CellAt(2, 5), (Cell{' ', 0x07}));
  console::FillCells(70, 23, 20, 0xDB, 0x07);
  EXPECT_EQ(CellAt(79, 24).ch, 0xDB);
  EXPECT_EQ(CellAt(80, 24).ch, ' ');
  // The cursor and the console's colours are left alone.
  EXPECT_EQ(platform::ConsoleColumn(), 5);
  EXPECT_EQ(platform::ConsoleRow(), 5);
  EXPECT_EQ(platform::ConsoleAttr(), 0x07);
}

TEST_F(DirectVideoTest, PositionsOutsideTheWindowAndEmptyRunsWriteNothing) {
  InTheGameWindow();
  const auto before = platform::Screen().cells;
  console::WriteAt(0, 1, "x", 0x70);
  console::WriteAt(1, 0, "x", 0x70);
  console::WriteAt(79, 1, "x", 0x70);       // screen column 80: outside the window
  console::FillCells(1, 24, 5, 'x', 0x70);  // screen row 25: outside the window
  console::FillCells(1, 1, 0, 'x', 0x70);
  console::WriteAt(1, 1, "", 0x70);
  console::FillCells(250, 1, 3, 'x', 0x70);  // far past the right edge
  EXPECT_EQ(platform::Screen().cells, before);
}

TEST_F(DirectVideoTest, SaveAndRestoreCopyTheWindowRowByRow) {
  platform::ConsoleSetWindow(3, 3, 6, 4);
  EXPECT_EQ(console::WindowSaveSize(), 4 * 2 * 2);
  console::FillWindow('#', 0x4F);
  std::vector<Cell> saved = console::SaveWindow();
  ASSERT_EQ(saved.size(), 8u);
  EXPECT_EQ(saved.front(), (Cell{'#', 0x4F}));
  console::FillWindow(' ', 0x07);
  EXPECT_EQ(CellAt(6, 4), (Cell{' ', 0x07}));
  console::RestoreWindow(saved);
  EXPECT_EQ(CellAt(3, 3), (Cell{'#', 0x4F}));
  EXPECT_EQ(CellAt(6, 4), (Cell{'#', 0x4F}));
  EXPECT_EQ(CellAt(7, 4), (Cell{' ', 0x07}));
}

}  // namespace
