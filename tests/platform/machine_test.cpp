// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/machine.h"

#include "awaited_text.h"
#include "headless_machine.h"
#include "platform/keys.h"

namespace {

using platform::Cell;
using testing_support::HeadlessMachine;

// The fixture's RowText and CellAt count rows and columns from 1 over the whole screen, whatever
// window is set, while substr counts from 0: substr(10, 10) is columns 11 to 20. The console
// functions work on window positions instead.
class MachineTest : public HeadlessMachine {};

TEST_F(MachineTest, WrapsAfterTheLastColumnAndScrollsTheWindowInTheCurrentColours) {
  platform::ConsoleSetWindow(11, 5, 20, 7);  // 10 columns, 3 rows
  platform::ConsoleSetColors(14, 1);
  platform::ConsoleClear();
  // Thirty characters fill the 10 by 3 window exactly. The wrap comes with the last character
  // itself, not with the next one written, so the first ten have already scrolled away here.
  platform::ConsoleWrite(
      "abcdefghij"
      "klmnopqrst"
      "uvwxyz0123");
  // The cursor wrapped past the last row: the window scrolled once.
  EXPECT_EQ(RowText(5).substr(10, 10), "klmnopqrst");
  EXPECT_EQ(RowText(6).substr(10, 10), "uvwxyz0123");
  EXPECT_EQ(RowText(7).substr(10, 10), "          ");
  // The scrolled-in row takes the colours set above: background 1 in the high four bits and
  // foreground 14 in the low four make 0x1E.
  EXPECT_EQ(CellAt(11, 7), (Cell{' ', 0x1E}));
  EXPECT_EQ(platform::ConsoleColumn(), 1);
  EXPECT_EQ(platform::ConsoleRow(), 3);
  // Outside the window nothing moved.
  EXPECT_EQ(CellAt(10, 5), (Cell{' ', 0x07}));
  // Columns 10 and 21 lie just outside the window's edges, 11 and 20, so a clear or scroll one
  // column too wide would show in one of them.
  EXPECT_EQ(CellAt(21, 6), (Cell{' ', 0x07}));
}

TEST_F(MachineTest, ControlCharacters) {
  platform::ConsoleSetWindow(1, 1, 80, 25);
  // The backspace only moves the cursor back onto the c; it is the X that overwrites it.
  platform::ConsoleWrite("abc\bX");
  EXPECT_EQ(RowText(1).substr(0, 3), "abX");
  platform::ConsoleWrite("\rZ");
  EXPECT_EQ(RowText(1).substr(0, 3), "ZbX");
  platform::ConsoleWrite("\nq");  // line feed keeps the column
  EXPECT_EQ(RowText(2).substr(0, 3), " q ");
  platform::ConsoleGoto(1, 3);
  platform::ConsoleWrite("\b");  // backspace stops at the first column
  EXPECT_EQ(platform::ConsoleColumn(), 1);
  platform::ConsoleWrite("\a");
  ASSERT_EQ(host.Tones().size(), 2u);  // the bell is a short tone
}

TEST_F(MachineTest, DeleteLineMovesTheRowsBelowUpWithinTheWindow) {
  platform::ConsoleSetWindow(1, 1, 5, 3);
  platform::ConsoleWrite("aaaaabbbbbcc");
  // Changed after the text is written, so that the row filled in at the bottom can be told from
  // the old colours: black on 7 gives 0x70.
  platform::ConsoleSetColors(0, 7);
  platform::ConsoleGoto(1, 2);
  platform::ConsoleDeleteLine();
  EXPECT_EQ(RowText(1).substr(0, 6), "aaaaa ");
  EXPECT_EQ(RowText(2).substr(0, 5), "cc   ");
  EXPECT_EQ(CellAt(1, 3), (Cell{' ', 0x70}));
}

TEST_F(MachineTest, GotoIsRelativeToTheWindowAndIgnoresPositionsOutsideIt) {
  // The window is 78 columns by 23 rows. Its position (3, 4) is column 4, row 5 of the screen,
  // which the screen's cursor, counted from 0, holds as 3 and 4.
  platform::ConsoleSetWindow(2, 2, 79, 24);
  platform::ConsoleGoto(3, 4);
  EXPECT_EQ(platform::Screen().cursor_column, 3);
  EXPECT_EQ(platform::Screen().cursor_row, 4);
  // Column 79 is one past the window's 78. The whole move is dropped, so the valid row 1 is not
  // taken either.
  platform::ConsoleGoto(79, 1);
  EXPECT_EQ(platform::ConsoleColumn(), 3);
  EXPECT_EQ(platform::ConsoleRow(), 4);
}

TEST_F(MachineTest, ExtendedKeysArriveAsZeroThenTheScanCode) {
  host.report_waiting_keys = true;
  host.PressKey(platform::ExtendedKey(platform::kScanUp));
  host.TypeKeys("a");
  EXPECT_TRUE(platform::ConsoleKeyWaiting());
  // The zero uses up only half of the key: its scan code comes from the next read, ahead of the
  // typed a.
  EXPECT_EQ(platform::ConsoleReadKey(), 0);
  EXPECT_TRUE(platform::ConsoleKeyWaiting());
  EXPECT_EQ(platform::ConsoleReadKey(), platform::kScanUp);
  EXPECT_EQ(platform::ConsoleReadKey(), 'a');
  EXPECT_FALSE(platform::ConsoleKeyWaiting());
}

TEST_F(MachineTest, EndOfInputEndsTheProgramWithCodeOne) {
  try {
    // No key was queued, so the read must leave by throwing ProgramExit; returning any value fails
    // the test.
    platform::ConsoleReadKey();
    FAIL() << "the read returned";
  } catch (const platform::ProgramExit& exit) {
    EXPECT_EQ(exit.exit_code, 1);
  }
}

TEST_F(MachineTest, TonesOfEighteenHertzOrLessLeaveTheSpeakerAlone) {
  platform::ToneOn(18);
  platform::ToneOn(19);
  platform::WaitMs(5);
  platform::ToneOn(0);
  platform::ToneOff();
  using Tone = hosts::HeadlessHost::ToneEvent;
  // Times are in microseconds, so the 5 ms wait puts the end at 5000. The 18 Hz call left no
  // entry, and ToneOn(0) and ToneOff together added just one.
  EXPECT_EQ(host.Tones(), (std::vector<Tone>{{0, 19}, {5000, 0}}));
}

TEST_F(MachineTest, TextModeRestoresTheStandardFontAndClears) {
  platform::Screen().font = platform::ScreenFont::Console;
  platform::ConsoleSetWindow(2, 2, 10, 10);
  platform::ConsoleWrite("x");
  platform::SetTextMode();
  EXPECT_EQ(platform::Screen().font, platform::ScreenFont::Standard);
  EXPECT_EQ(platform::ConsoleWindow(), platform::WindowRect{});
  EXPECT_EQ(CellAt(2, 2), (Cell{' ', 0x07}));
}

TEST_F(MachineTest, RandomStaysInRangeAndRepeatsForTheSameSeed) {
  platform::SeedRandom(42);
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) {
    int value = platform::Random(30);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 30);
    first.push_back(value);
  }
  platform::SeedRandom(42);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(platform::Random(30), first[i]);
  EXPECT_EQ(platform::Random(0), 0);
}

TEST_F(MachineTest, AWaitTellsTheHostAndItsEndTellsWhatWasAwaitedBefore) {
  using Kind = platform::Awaited::Kind;
  {
    // Each wait lasts as long as its object, so the inner block's end brings the line wait back
    // and the outer's leaves none.
    const platform::WaitingFor line(platform::AwaitedOf(Kind::Line));
    {
      platform::WaitingFor pager(platform::AwaitedOf(Kind::Pager));
      EXPECT_EQ(platform::NowAwaited().kind, Kind::Pager);
      platform::Awaited moved = platform::AwaitedOf(Kind::Pager);
      moved.first_line = 23;
      // An update tells the host again without nesting deeper, so one destructor still ends the
      // pager.
      pager.Update(moved);
    }
    EXPECT_EQ(platform::NowAwaited().kind, Kind::Line);
  }
  EXPECT_EQ(testing_support::AwaitedTexts(host.waits),
            (std::vector<std::string>{"line", "pager 0-0/0", "pager 23-0/0", "line", "none"}));
}

TEST_F(MachineTest, AnAnyKeyReadIsToldOnceForAnExtendedKey) {
  host.PressKey(platform::ExtendedKey(platform::kScanUp));
  host.PressKey(platform::CharKey('a'));
  EXPECT_EQ(platform::ConsoleReadAnyKey(), 0);
  EXPECT_EQ(platform::ConsoleReadAnyKey(), platform::kScanUp);  // already read: nothing told
  EXPECT_EQ(platform::ConsoleReadAnyKey(), 'a');
  // Three reads make two waits, one for each key pressed.
  EXPECT_EQ(testing_support::AwaitedTexts(host.waits),
            (std::vector<std::string>{"key", "none", "key", "none"}));
}

TEST_F(MachineTest, TheStatusIsToldOnlyWhenItChanges) {
  platform::TellStatus("Esperando...", "");
  platform::TellStatus("Esperando...", "");
  platform::TellStatus("Esperando...", "el pasillo");
  platform::TellStatus("Recibiendo...", "el pasillo");
  // The repeated pair is dropped, but a change in either text alone is told.
  const std::vector<hosts::HeadlessHost::Status> expected = {
      {"Esperando...", ""}, {"Esperando...", "el pasillo"}, {"Recibiendo...", "el pasillo"}};
  EXPECT_EQ(host.statuses, expected);
}

}  // namespace
