// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/screen_window.h"

#include <string>
#include <utility>

#include "console/direct_video.h"
#include "headless_machine.h"

namespace {

using platform::Cell;
using testing_support::HeadlessMachine;

using console::kGameWindow;

// The game window as the program opens it, on a cleared screen.
class ScreenWindowTest : public HeadlessMachine {
 protected:
  // The order matters: the settings are set up before the typing delay is overridden, and both
  // before OpenScreen draws with them. A delay of 0 lets typed text take no time on the host's
  // clock.
  ScreenWindowTest() {
    console::InitWindowSettings();
    console::SetTypingDelay(0);
    window.OpenScreen();
  }

  // Screen row of the window's last row.
  static constexpr int kLastRow = 24;

  // As a member with an initializer it is built before the constructor body runs, so before
  // InitWindowSettings. Nothing is drawn until OpenScreen.
  console::ScreenWindow window{kGameWindow};
};

TEST_F(ScreenWindowTest, OpensBetweenTwoStatusBarsWithAParagraphOnTheLastRows) {
  for (int row : {1, 25}) {
    EXPECT_EQ(CellAt(1, row), (Cell{0xB2, 0x38})) << row;
    EXPECT_EQ(CellAt(80, row), (Cell{0xB2, 0x38})) << row;
  }
  EXPECT_NE(RowText(25).find("Esperando..."), std::string::npos);
  // Three fresh rows came in at the bottom, light grey from the border
  // column 2 to column 79; the rows above are as the screen was cleared.
  for (int row = kLastRow - 2; row <= kLastRow; ++row) {
    EXPECT_EQ(CellAt(2, row), (Cell{' ', 0x70})) << row;
    EXPECT_EQ(CellAt(79, row), (Cell{' ', 0x70})) << row;
    EXPECT_EQ(CellAt(1, row), (Cell{' ', 0x07})) << row;
  }
  EXPECT_EQ(CellAt(40, kLastRow - 3), (Cell{' ', 0x07}));
  // The cursor is counted within the window, whose first cell is screen column 2, row 2. Window
  // row 23 is therefore screen row 24, and window column 2 is screen column 3.
  EXPECT_EQ(platform::ConsoleRow(), 23);
  EXPECT_EQ(platform::ConsoleColumn(), 2);
}

TEST_F(ScreenWindowTest, WriteLineTypesOnTheLastRowAndScrollsTheWindowUp) {
  window.WriteLine(platform::Cp437Text::FromUtf8("Primera"));
  window.WriteLine(platform::Cp437Text::FromUtf8("Segunda"));
  // RowText is indexed from 0, so index 2 is screen column 3, which is window column 2. Each
  // WriteLine types on row 24 and then scrolls, so the first line has moved up twice, to row 22,
  // and the second once, to row 23.
  EXPECT_EQ(RowText(kLastRow - 2).substr(2, 7), "Primera");
  EXPECT_EQ(RowText(kLastRow - 1).substr(2, 7), "Segunda");
  EXPECT_EQ(CellAt(3, kLastRow - 1), (Cell{'S', 0x70}));
  EXPECT_EQ(platform::ConsoleColumn(), 2);
  EXPECT_EQ(window.Status(), console::StatusTyping);
}

TEST_F(ScreenWindowTest, ALongTextWrapsToColumnTwoOfTheNextRow) {
  window.TypeOut(std::string(78, 'x'));
  // Columns 2 to 78 of the window hold 77 letters; the 78th wrapped.
  EXPECT_EQ(RowText(kLastRow - 1).substr(2, 77), std::string(77, 'x'));
  EXPECT_EQ(CellAt(3, kLastRow), (Cell{'x', 0x70}));
  // The wrapped letter starts at window column 2, so window column 1, screen column 2, stays
  // blank.
  EXPECT_EQ(CellAt(2, kLastRow).ch, ' ');
}

TEST_F(ScreenWindowTest, ClearToLineEndBlanksUpToColumnSeventyFive) {
  // These are window coordinates: 78 cells of window row 23 are the whole of screen row 24 between
  // columns 2 and 79. The marks show how far the clearing reaches, since the cells it leaves alone
  // keep the z.
  console::FillCells(1, 23, 78, 'z', 0x1F);
  platform::ConsoleGoto(2, 23);
  window.ClearToLineEnd();
  EXPECT_EQ(CellAt(3, kLastRow), (Cell{' ', 0x70}));   // window column 2
  EXPECT_EQ(CellAt(76, kLastRow), (Cell{' ', 0x70}));  // window column 75
  EXPECT_EQ(CellAt(77, kLastRow), (Cell{'z', 0x1F}));  // window column 76
  EXPECT_EQ(platform::ConsoleColumn(), 2);
}

TEST_F(ScreenWindowTest, WipeLeavesTheWindowBlackAndAParagraphGrowsFromTheBottom) {
  window.WriteLine(platform::Cp437Text::FromUtf8("Texto"));
  window.Wipe();
  for (int row = 2; row <= kLastRow; ++row) {
    for (int column = 2; column <= 79; ++column) {
      // ASSERT stops at the first wrong cell; with EXPECT a failed wipe could report all 23 x 78 =
      // 1794 of them.
      ASSERT_EQ(CellAt(column, row).attr, 0x00) << column << "," << row;
    }
  }
  // Without a border the cursor rests at column 1, not at column 2 as in the freshly opened
  // window.
  EXPECT_EQ(window.BorderMode(), console::BorderNone);
  EXPECT_EQ(platform::ConsoleColumn(), 1);
  EXPECT_EQ(platform::ConsoleRow(), 23);

  window.StartParagraph();
  // The paragraph brings in three rows, 22 to 24, so row 21 must still be black from the wipe.
  EXPECT_EQ(CellAt(2, kLastRow - 3).attr, 0x00);
  for (int row = kLastRow - 2; row <= kLastRow; ++row) {
    EXPECT_EQ(CellAt(40, row), (Cell{' ', 0x70})) << row;
  }
}

TEST_F(ScreenWindowTest, TheGroundLineRumblesAndCoversTheWholeWidthFromTheGroundPattern) {
  host.ClearTones();
  uint64_t start_us = host.NowUs();
  window.DrawGroundLine();
  // The rumble: 100 random pitches a millisecond each (those of 18 Hz or
  // less leave the speaker alone), then silence.
  EXPECT_EQ(host.NowUs() - start_us, 100'000u);
  // At most 100 pitches and the closing silence. Pitches that leave the speaker alone add no event
  // but still take their millisecond, so the time is exact while the count is only bounded.
  EXPECT_LE(host.Tones().size(), 101u);
  EXPECT_EQ(host.Tones().back().freq_hz, 0);
  for (int column = 2; column <= 79; ++column) {
    uint8_t ch = CellAt(column, kLastRow).ch;
    // Full block, lower half block or blank: the test accepts these three without fixing which
    // stands in which column.
    EXPECT_TRUE(ch == 0xDB || ch == 0xDC || ch == ' ') << column;
    EXPECT_EQ(CellAt(column, kLastRow).attr, 0x70);
  }
}

TEST_F(ScreenWindowTest, TheSpaceBarPausesTypingUntilTheNextKeyWhichIsConsumed) {
  host.report_waiting_keys = true;
  host.TypeKeys(" ");
  // Both keys are queued before typing starts, because the pause opened by the space ends only
  // with another key, and nothing could press one while TypeOut runs.
  host.PressKey(platform::ExtendedKey(platform::kScanDown));
  window.TypeOut("a");
  EXPECT_EQ(RowText(kLastRow).substr(2, 1), "a");
  // The pause took the space and the extended key whole.
  EXPECT_FALSE(platform::ConsoleKeyWaiting());
  EXPECT_EQ(window.Status(), console::StatusTyping);
}

TEST_F(ScreenWindowTest, OtherKeysPressedWhileTypingAreLost) {
  host.report_waiting_keys = true;
  host.TypeKeys("xy");
  window.TypeOut("ab");
  EXPECT_FALSE(platform::ConsoleKeyWaiting());
  EXPECT_EQ(RowText(kLastRow).substr(2, 2), "ab");
}

TEST_F(ScreenWindowTest, TheTypingClickSoundsEveryThirdLetterThatIsNotABlank) {
  host.ClearTones();
  window.TypeOut("abc def");
  // Letters 3 ("c") and 6 ("e"): with delay 0 the click is on and at once off.
  using Tone = hosts::HeadlessHost::ToneEvent;
  // Each event is a time in microseconds and a pitch, with 0 for silence. Each click is a 50 Hz
  // tone and its end, and all four events stand at time 0 because no delay moves the clock.
  EXPECT_EQ(host.Tones(), (std::vector<Tone>{{0, 50}, {0, 0}, {0, 50}, {0, 0}}));
}

TEST_F(ScreenWindowTest, EmptyTypeOutStillSetsTheStatusAndRedrawsTheBars) {
  console::FillCells(1, 1, 80, 'x', 0x07);
  window.TypeOut("");
  // The window opens in the waiting state, so the typing state can only come from the call with
  // the empty text.
  EXPECT_EQ(window.Status(), console::StatusTyping);
  EXPECT_EQ(CellAt(1, 1).ch, 0xB2);
  console::FillCells(1, 1, 80, 'x', 0x07);
  window.SetStatus(console::StatusTyping);  // same state: redrawn all the same
  EXPECT_EQ(CellAt(1, 1).ch, 0xB2);
}

TEST(ScreenWindowSettingsTest, AMonochromeDisplayTypesInputInNormalAttributes) {
  hosts::HeadlessHost host;
  // The display is made monochrome before the machine is powered on and the settings are chosen,
  // which is why this test builds its own host instead of using the fixture.
  host.display.color = false;
  platform::PowerOn machine(host);
  console::InitWindowSettings();
  EXPECT_EQ(console::Settings.InputAttr, 0x70);
  console::ScreenWindow window(kGameWindow);
  window.SetStatus(console::StatusWaiting);
  // Screen().At counts from 0, so this is the cell that CellAt(1, 1) names. The waiting bar has
  // attribute 0x03 here and 0x38 under the fixture.
  EXPECT_EQ(platform::Screen().At(0, 0), (Cell{0xB2, 0x03}));
}

TEST(StatusLabelTest, EachStateHasItsLabelOfSeventeenCharacters) {
  // Shorter labels are padded at the end: "Cargando..." has 11 characters, which with 3 before it
  // and 3 blanks after it make 17. The blank after \x7F also ends the hex escape, which would
  // otherwise take in a following letter from A to F.
  const std::pair<console::WindowStatus, std::string> labels[] = {
      {console::StatusTyping, " \x7F Escribiendo..."},  {console::StatusReceiving, " \x7F Recibiendo... "},
      {console::StatusLoading, " \x7F Cargando...   "}, {console::StatusStoring, " \x7F Almacenando..."},
      {console::StatusWaiting, " \x7F Esperando...  "}, {console::StatusWorking, " \x7F Trabajando... "},
  };
  for (const auto& [status, label] : labels) {
    EXPECT_EQ(label.size(), 17u);
    EXPECT_EQ(console::StatusLabel(status), label);
  }
}

}  // namespace
