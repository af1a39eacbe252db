// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/atmosphere_window.h"

#include <algorithm>

#include "headless_machine.h"

namespace {

using platform::Cell;
using testing_support::HeadlessMachine;

using console::kGameWindow;
// Screen row of the window's last row, and the screen columns of the
// window's border cells.
constexpr int kLastRow = 24;
constexpr int kLeftStone = 2;
constexpr int kRightStone = 77;

// The tests accept any glyph of a wall table, so they do not depend on which stone was drawn in a
// given row.
template <size_t N>
bool InTable(const std::array<uint8_t, N>& table, uint8_t ch) {
  return std::ranges::find(table, ch) != table.end();
}

// The game window as the program opens it on an EGA-class display.
class AtmosphereWindowTest : public HeadlessMachine {
 protected:
  // The window member is built before this body runs, so constructing it comes ahead of
  // InitWindowSettings. Drawing waits for OpenScreen, which therefore has to come last.
  AtmosphereWindowTest() {
    console::InitWindowSettings();
    console::SetTypingDelay(0);
    window.OpenScreen();
  }

  // In a wall row the stones are light grey on black (0x07) and the text area between them is
  // reversed (0x70). The two cells right of the right stone must be blank and black.
  void ExpectWallRow(int row) {
    EXPECT_TRUE(InTable(console::kLeftWallGlyphs, CellAt(kLeftStone, row).ch)) << row;
    EXPECT_EQ(CellAt(kLeftStone, row).attr, 0x07) << row;
    EXPECT_TRUE(InTable(console::kRightWallGlyphs, CellAt(kRightStone, row).ch)) << row;
    EXPECT_EQ(CellAt(kRightStone, row).attr, 0x07) << row;
    EXPECT_EQ(CellAt(kRightStone + 1, row), (Cell{' ', 0x07})) << row;
    EXPECT_EQ(CellAt(kRightStone + 2, row), (Cell{' ', 0x07})) << row;
    EXPECT_EQ(CellAt(kLeftStone + 1, row).attr, 0x70) << row;
  }

  console::AtmosphereWindow window{kGameWindow};
};

TEST_F(AtmosphereWindowTest, AParagraphBeginsWithTheTabletTopAndTwoWallRows) {
  // The window writes at its bottom row, so the new paragraph fills rows 22 to 24: the top at 22
  // and wall rows at 23 and 24.
  const int top = kLastRow - 2;
  EXPECT_EQ(CellAt(kLeftStone, top), (Cell{0x83, 0x07}));
  // The top's right pieces stand one column right of the wall stones.
  EXPECT_EQ(CellAt(kRightStone, top), (Cell{' ', 0x70}));
  EXPECT_EQ(CellAt(kRightStone + 1, top), (Cell{0x84, 0x07}));
  EXPECT_EQ(CellAt(kRightStone + 2, top), (Cell{0x85, 0x07}));
  EXPECT_EQ(CellAt(40, top), (Cell{' ', 0x70}));
  ExpectWallRow(kLastRow - 1);
  ExpectWallRow(kLastRow);
  // The row above the top is still black, with nothing of the tablet in it.
  EXPECT_EQ(CellAt(kLeftStone, top - 1), (Cell{' ', 0x07}));
  EXPECT_EQ(window.BorderMode(), console::BorderWall);
}

TEST_F(AtmosphereWindowTest, EveryRowOfTextStandsBetweenTwoStones) {
  // Thirty lines are more than the 23 rows checked below, so the tablet top has scrolled out and
  // each of those rows is a row of text.
  for (int i = 0; i < 30; ++i) window.WriteLine(platform::Cp437Text::FromUtf8("Una piedra sobre otra."));
  for (int row = 2; row <= kLastRow; ++row) ExpectWallRow(row);
}

TEST_F(AtmosphereWindowTest, TheGroundLineIsARunOfRubbleOverBothStonesOfItsRow) {
  window.DrawGroundLine();
  const auto& pattern = console::kAtmosGroundPattern;
  // The run may start anywhere in the pattern, so the glyph on the screen tells which starts are
  // possible.
  const uint8_t first = CellAt(kLeftStone, kLastRow).ch;
  bool some_start_fits = false;
  // A glyph can occur more than once in the pattern, so every start with the right first glyph is
  // tried and one full fit is enough.
  for (size_t start = 0; start < pattern.size(); ++start) {
    if (pattern[start] != first) continue;
    bool fits = true;
    for (int column = kLeftStone; column <= kRightStone; ++column) {
      // The remainder wraps the pattern round when the row's 76 cells run past its end.
      const Cell expected{pattern[(start + column - kLeftStone) % pattern.size()], 0x07};
      fits = fits && CellAt(column, kLastRow) == expected;
    }
    some_start_fits = some_start_fits || fits;
  }
  EXPECT_TRUE(some_start_fits);
  EXPECT_EQ(CellAt(kRightStone + 1, kLastRow), (Cell{' ', 0x07}));
  EXPECT_EQ(CellAt(kRightStone + 2, kLastRow), (Cell{' ', 0x07}));
}

TEST_F(AtmosphereWindowTest, AfterAWipeRowsHaveNoStonesUntilTheNextParagraph) {
  // After the wipe both written rows show plain reversed blanks where the stones would stand.
  // StartParagraph brings back the top and the walls.
  window.Wipe();
  window.WriteLine(platform::Cp437Text::FromUtf8("Nada"));
  window.NewLine();
  for (int row : {kLastRow - 1, kLastRow}) {
    EXPECT_EQ(CellAt(kLeftStone, row), (Cell{' ', 0x70})) << row;
    EXPECT_EQ(CellAt(kRightStone, row), (Cell{' ', 0x70})) << row;
  }
  window.StartParagraph();
  EXPECT_EQ(CellAt(kLeftStone, kLastRow - 2), (Cell{0x83, 0x07}));
  ExpectWallRow(kLastRow);
}

TEST(MakeWindowTest, TheDisplayChoosesTheWindowTheFontAndTheLongestLine) {
  struct Case {
    bool ega_class;
    bool color;
    bool atmosphere;
    int max_input_length;
  };
  // An EGA adapter driving a monochrome display still shows the tablet.
  for (const Case& c : {Case{true, true, true, 71}, Case{true, false, true, 71}, Case{false, true, false, 75},
                        Case{false, false, false, 75}}) {
    // Each case gets its own host and machine, and the display is described before PowerOn
    // receives the host.
    hosts::HeadlessHost host;
    host.display.ega_class = c.ega_class;
    host.display.color = c.color;
    platform::PowerOn machine(host);
    console::LoadConsoleFont();
    std::unique_ptr<console::ScreenWindow> window = console::MakeWindow(kGameWindow);
    // The cast gives null for any other kind of window, which shows the type MakeWindow chose.
    const bool atmosphere = dynamic_cast<console::AtmosphereWindow*>(window.get()) != nullptr;
    EXPECT_EQ(atmosphere, c.atmosphere) << c.ega_class << c.color;
    // The window with stones takes four characters fewer, 71 against 75.
    EXPECT_EQ(window->MaxInputLength(), c.max_input_length) << c.ega_class << c.color;
    // The font follows the adapter class alone; colour plays no part in it.
    EXPECT_EQ(platform::Screen().font == platform::ScreenFont::Console, c.ega_class);
  }
}

}  // namespace
