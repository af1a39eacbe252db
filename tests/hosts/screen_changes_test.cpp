// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/picture/screen_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hosts/picture/screen_picture.h"
#include "hosts/picture/standard_font.h"

namespace {

using hosts::CellArea;
using hosts::kPictureHeightPx;
using hosts::kPictureWidthPx;
using hosts::ShownScreen;
using platform::Cell;

// A screen with text on every row, the cursor on at (10, 20).
ShownScreen Before() {
  ShownScreen shown;
  for (int row = 0; row < platform::kScreenRows; ++row) {
    for (int column = 0; column < platform::kScreenColumns; ++column) {
      // Neighbouring cells hold different letters, both across and down, because the letter
      // follows row + column. A scroll by one row therefore changes each cell it moves: (1, 1)
      // holds 'C' and takes the 'D' from below. With equal letters, unchanged cells would drop out
      // of the expected area.
      shown.screen.At(column, row) = Cell{static_cast<uint8_t>('A' + (row + column) % 26), 0x17};
    }
  }
  shown.screen.cursor_column = 10;
  shown.screen.cursor_row = 20;
  shown.screen.cursor_shape = platform::CursorShape::Underline;
  shown.cursor_on = true;
  return shown;
}

// One edit to the screen of Before() and the areas it must yield, each as column, row, width and
// height in cells. The areas are compared as a list, so their order, top to bottom, counts too.
struct Change {
  std::string what;
  std::function<void(ShownScreen&)> make;
  std::vector<CellArea> areas;
};

std::vector<Change> Changes() {
  return {
      {"nothing", [](ShownScreen&) {}, {}},
      {"the cursor blinks off", [](ShownScreen& s) { s.cursor_on = false; }, {{10, 20, 1, 1}}},
      {"the cursor turns into a block",
       [](ShownScreen& s) { s.screen.cursor_shape = platform::CursorShape::Block; },
       {{10, 20, 1, 1}}},
      {"the cursor is hidden",
       [](ShownScreen& s) {
         s.cursor_on = false;
         s.screen.cursor_shape = platform::CursorShape::Hidden;
       },
       {{10, 20, 1, 1}}},
      {"a letter is typed and the cursor moves on",
       [](ShownScreen& s) {
         // Cell (10, 20) gets a new letter and loses the cursor, while (11, 20) gains it. Both lie
         // on one row, so a single area two cells wide covers them.
         s.screen.At(10, 20) = Cell{'z', 0x17};
         s.screen.cursor_column = 11;
       },
       {{10, 20, 2, 1}}},
      {"the cursor goes to another row",
       [](ShownScreen& s) { s.screen.cursor_row = 3; },
       {{10, 3, 1, 1}, {10, 20, 1, 1}}},
      {"a colour changes on two rows apart and on the row below one",
       [](ShownScreen& s) {
         // Changes on adjoining rows merge into one rectangle: columns 5 to 70 of rows 1 and 2
         // give width 66 and height 2. Row 24 does not touch them and keeps its own area.
         s.screen.At(5, 1).attr = 0x1E;
         s.screen.At(70, 2).attr = 0x1E;
         s.screen.At(0, 24).attr = 0x1E;
       },
       {{5, 1, 66, 2}, {0, 24, 1, 1}}},
      {"the window scrolls",
       [](ShownScreen& s) {
         // Rows go upwards in number so that each is read before it is overwritten. Columns 1 to
         // 78 and rows 1 to 22 change, the last taking its text from row 23.
         for (int row = 1; row < 23; ++row) {
           for (int column = 1; column < 79; ++column) {
             s.screen.At(column, row) = s.screen.At(column, row + 1);
           }
         }
       },
       {{1, 1, 78, 22}}},
      {"the font changes",
       [](ShownScreen& s) { s.screen.font = platform::ScreenFont::Console; },
       {hosts::kWholeScreen}},
  };
}

// Drawing only the changed areas over the old picture gives the new one.
TEST(ScreenChangesTest, RedrawingTheChangedCellsGivesThePictureOfTheNewScreen) {
  const std::vector<uint8_t> standard{hosts::StandardFont().begin(), hosts::StandardFont().end()};
  std::vector<uint8_t> program(standard.size());
  // Each pixel of this font is the opposite of the standard one, so after the font change a cell
  // that was not redrawn cannot match by chance.
  for (size_t i = 0; i < program.size(); ++i) program[i] = static_cast<uint8_t>(~standard[i]);
  const hosts::PictureFonts fonts{standard, program};
  const ShownScreen before = Before();
  for (const Change& change : Changes()) {
    ShownScreen after = before;
    change.make(after);
    const std::vector<CellArea> areas = hosts::ChangedAreas(&before, after);
    EXPECT_EQ(areas, change.areas) << change.what;

    // The buffer first holds the complete old picture. An area missing from the list would leave
    // old pixels behind and differ from the fresh drawing below.
    std::vector<uint32_t> pixels(kPictureWidthPx * kPictureHeightPx);
    hosts::DrawScreen(before.screen, fonts, false, before.cursor_on, pixels);
    for (const CellArea& area : areas) {
      hosts::DrawCells(after.screen, fonts, false, after.cursor_on, area, pixels);
    }
    std::vector<uint32_t> fresh(pixels.size());
    hosts::DrawScreen(after.screen, fonts, false, after.cursor_on, fresh);
    EXPECT_TRUE(pixels == fresh) << change.what;
  }
}

TEST(ScreenChangesTest, WithNothingShownTheWholeScreenChanges) {
  EXPECT_EQ(hosts::ChangedAreas(nullptr, Before()), std::vector<CellArea>{hosts::kWholeScreen});
}

}  // namespace
