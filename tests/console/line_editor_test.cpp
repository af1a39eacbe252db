// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "awaited_text.h"
#include "console/atmosphere_window.h"
#include "console/command_log.h"
#include "console/screen_window.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "showing_host.h"

namespace {

using platform::Cell;

// The game window opened on a cleared screen. The prompt is typed on the
// window's last row, so the line starts in window column 4 of row 23.
template <typename GameWindow>
class LineEditorFixture : public ::testing::Test {
 protected:
  static constexpr int kStartColumn = 4;
  static constexpr int kRowWidth = 75;  // window columns 4 to 78
  static constexpr int kScreenRow = 24;

  LineEditorFixture() {
    console::InitWindowSettings();
    console::SetTypingDelay(0);
    window.OpenScreen();
  }

  // Presses the keys of a UTF-8 script, then Enter, and reads the line.
  // Names in angle brackets are keys; everything else is typed.
  std::string Read(std::string_view script) {
    static const std::map<std::string_view, platform::Key> kNamed = {
        {"Left", platform::ExtendedKey(platform::kScanLeft)},
        {"Right", platform::ExtendedKey(platform::kScanRight)},
        {"Home", platform::ExtendedKey(platform::kScanHome)},
        {"End", platform::ExtendedKey(platform::kScanEnd)},
        {"Up", platform::ExtendedKey(platform::kScanUp)},
        {"Down", platform::ExtendedKey(platform::kScanDown)},
        {"Ins", platform::ExtendedKey(platform::kScanInsert)},
        {"Del", platform::ExtendedKey(platform::kScanDelete)},
        {"PgUp", platform::ExtendedKey(platform::kScanPageUp)},
        {"PgDn", platform::ExtendedKey(platform::kScanPageDown)},
        {"Bs", platform::CharKey(platform::kKeyBackspace)},
        {"Esc", platform::CharKey(platform::kKeyEscape)},
        {"Tab", platform::CharKey('\t')},
    };
    while (!script.empty()) {
      if (script.front() == '<') {
        size_t close = script.find('>');
        host.PressKey(kNamed.at(script.substr(1, close - 1)));
        script.remove_prefix(close + 1);
      } else {
        size_t next = std::min(script.find('<'), script.size());
        host.TypeKeys(platform::Cp437FromUtf8(script.substr(0, next)));
        script.remove_prefix(next);
      }
    }
    host.TypeKeys("\r");
    host.ClearTones();
    return window.ReadLine();
  }

  // A cell of the screen as it was shown at Enter, in window columns of
  // the line's screen row.
  Cell ShownCell(int window_column) const { return host.LastShown().At(window_column, kScreenRow - 1); }
  // What the line's row showed at Enter, from the start column to the
  // window's last column, without trailing blanks.
  std::string ShownLine() const {
    std::string cp437;
    for (int column = kStartColumn; column < kStartColumn + kRowWidth; ++column) {
      cp437 += static_cast<char>(ShownCell(column).ch);
    }
    return cp437.substr(0, cp437.find_last_not_of(' ') + 1);
  }
  int ShownCursorColumn() const { return host.LastShown().cursor_column; }
  int ShownCursorScreenRow() const { return host.LastShown().cursor_row + 1; }
  int Beeps() const {
    int beeps = 0;
    for (const auto& tone : host.Tones()) beeps += tone.freq_hz == 440;
    return beeps;
  }

  testing_support::ShowingHost host;
  platform::PowerOn machine{host};
  GameWindow window{console::kGameWindow};
};

// The plain window, and the stone tablet with its right stone and two
// blanks in window columns 76 to 78.
using LineEditorTest = LineEditorFixture<console::ScreenWindow>;
using TabletLineEditorTest = LineEditorFixture<console::AtmosphereWindow>;

const std::vector<std::string> kCommands = {"tomar espada", "ir norte", "Tomar daga"};

TEST_F(LineEditorTest, KeysEditTheLineOnItsRow) {
  const std::string full(75, 'x');
  const std::string long_entry = "ir " + std::string(97, 'n');  // from a trace file
  struct Case {
    std::vector<std::string> log = kCommands;
    std::string script;
    std::string line;  // returned whole; the row shows it cut at the row's end
    int cursor;        // window column at Enter
    int beeps = 0;
  };
  const Case cases[] = {
      {.script = "", .line = "", .cursor = 4},
      {.script = "abc", .line = "abc", .cursor = 7},
      {.script = "¡Ñandú! ⌂", .line = "¡Ñandú! ⌂", .cursor = 13},
      // Enter returns the whole line wherever the cursor stands.
      {.script = "abc<Left><Left>x", .line = "axbc", .cursor = 6},
      {.script = "abc<Home>x", .line = "xabc", .cursor = 5},
      {.script = "abc<Home><End>x", .line = "abcx", .cursor = 8},
      {.script = "abc<Home><Right>x", .line = "axbc", .cursor = 6},
      {.script = "abc<Right>", .line = "abc", .cursor = 7},
      {.script = "abc<Home><Left>", .line = "abc", .cursor = 4},
      {.script = "abc<Home><Bs>", .line = "abc", .cursor = 4},
      {.script = "abc<Bs>", .line = "ab", .cursor = 6},
      {.script = "abc<Left><Bs>", .line = "ac", .cursor = 5},
      {.script = "abc<Del>", .line = "abc", .cursor = 7},
      // Del on the last character blanks its cell; the cursor stays there.
      {.script = "abc<Left><Del>", .line = "ab", .cursor = 6},
      {.script = "abc<Home><Del>", .line = "bc", .cursor = 4},
      {.script = "abc<Left><Ins>x", .line = "abx", .cursor = 7},
      {.script = "abc<Home><Ins>xy", .line = "xyc", .cursor = 6},
      {.script = "abc<Ins>xy", .line = "abcxy", .cursor = 9},
      {.script = "abc<Ins><Ins><Home>x", .line = "xabc", .cursor = 5},
      {.script = "abc<Esc>", .line = "", .cursor = 4},
      {.script = "abc<Left><Esc>de", .line = "de", .cursor = 6},
      {.script = "a<PgUp><Esc>b", .line = "ab", .cursor = 6},
      {.script = "a<PgDn>b", .line = "ab", .cursor = 6},
      {.script = "a<Tab>b", .line = "ab", .cursor = 6, .beeps = 1},
      // The full length reaches the window's last column; the cursor stops
      // there and nothing wraps.
      {.script = full + "y", .line = full, .cursor = 78},
      {.script = full + "<Bs>", .line = std::string(74, 'x'), .cursor = 78},
      {.script = full + "<Home>y", .line = full, .cursor = 4},
      {.script = full + "<Home><Ins>y", .line = "y" + std::string(74, 'x'), .cursor = 5},
      {.script = full + "<Ins>y", .line = full, .cursor = 78},
      // Recall: Up walks to older commands that begin with what was typed,
      // Down to newer ones; the recalled line shows with the cursor at its
      // start.
      {.script = "<Up>", .line = "Tomar daga", .cursor = 4},
      {.script = "<Down>", .line = "ir norte", .cursor = 4},
      {.script = "to<Up>", .line = "Tomar daga", .cursor = 4},
      {.script = "to<Up><Up>", .line = "tomar espada", .cursor = 4},
      {.script = "to<Up><Up><Up>", .line = "Tomar daga", .cursor = 4},
      {.script = "to<Up><Up><Down>", .line = "Tomar daga", .cursor = 4},
      {.script = "to<Up><Home><Up>", .line = "tomar espada", .cursor = 4},
      {.script = "to<Up><Esc><Up>", .line = "ir norte", .cursor = 4},
      {.script = "i<Up>x", .line = "xir norte", .cursor = 5},
      {.script = "xyz<Up>", .line = "xyz", .cursor = 7, .beeps = 1},
      {.script = "to<Up><End>x<Up>", .line = "Tomar dagax", .cursor = 15, .beeps = 1},
      {.log = {"mirar"}, .script = "<Up><Down>", .line = "mirar", .cursor = 4},
      {.log = {}, .script = "<Up><Down>", .line = "", .cursor = 4},
      // A recalled line longer than the limit is kept whole and takes no
      // typing until it is shorter.
      {.log = {long_entry}, .script = "<Up>", .line = long_entry, .cursor = 4},
      {.log = {long_entry}, .script = "<Up><End>", .line = long_entry, .cursor = 78},
      {.log = {long_entry}, .script = "<Up>x", .line = long_entry, .cursor = 4},
      {.log = {long_entry}, .script = "<Up><Ins>x", .line = long_entry, .cursor = 4},
      {.log = {long_entry}, .script = "<Up><Del>", .line = long_entry.substr(1), .cursor = 4},
      {.log = {long_entry}, .script = "<Up><Esc>", .line = "", .cursor = 4},
      {.log = {full + "ab"},
       .script = "<Up><End><Bs><Bs><Bs>yz",
       .line = std::string(74, 'x') + "y",
       .cursor = 78},
  };
  for (const Case& c : cases) {
    console::CommandLog log;
    for (const std::string& entry : c.log) log.Append(entry);
    window.SetHistory(&log);
    const std::string line = Read(c.script);
    const std::string expected = platform::Cp437FromUtf8(c.line);
    EXPECT_EQ(line, expected) << c.script;
    EXPECT_EQ(ShownLine(), expected.substr(0, kRowWidth)) << c.script;
    EXPECT_EQ(ShownCursorColumn(), c.cursor) << c.script;
    EXPECT_EQ(ShownCursorScreenRow(), kScreenRow) << c.script;
    EXPECT_EQ(Beeps(), c.beeps) << c.script;
  }
}

TEST_F(LineEditorTest, TypedCharactersShowInTheInputColoursAndTheRestOfTheRowIsBlank) {
  Read("abcd<Left><Del>");
  EXPECT_EQ(ShownCell(4), (Cell{'a', 0x7F}));
  EXPECT_EQ(ShownCell(6), (Cell{'c', 0x7F}));
  EXPECT_EQ(ShownCell(7), (Cell{' ', 0x7F}));  // where the "d" was
  EXPECT_EQ(ShownCell(8), (Cell{' ', 0x70}));
  EXPECT_EQ(ShownCell(2), (Cell{0x10, 0x70}));  // the prompt
}

TEST_F(LineEditorTest, AFullLengthLineStaysOnItsRowAndTheLineAboveStaysInPlace) {
  window.WriteLine(platform::Cp437Text::FromUtf8("¿Qué desea hacer?"));
  Read(std::string(80, 'x'));
  EXPECT_EQ(ShownCell(78), (Cell{'x', 0x7F}));
  std::string above;
  for (int column = 2; column <= 18; ++column) {
    above += static_cast<char>(host.LastShown().At(column, kScreenRow - 2).ch);
  }
  EXPECT_EQ(above, platform::Cp437FromUtf8("¿Qué desea hacer?"));
  // Enter ends the line with a new row, as for any line.
  EXPECT_EQ(platform::ConsoleRow(), 23);
  EXPECT_EQ(platform::ConsoleColumn(), 2);
}

TEST_F(LineEditorTest, EscAfterALineLongerThanTheRowBlanksTheWholeRow) {
  console::CommandLog log;
  log.Append(std::string(100, 'n'));
  window.SetHistory(&log);
  Read("<Up><Esc>");
  for (int column = kStartColumn; column <= 78; ++column) {
    EXPECT_EQ(ShownCell(column).ch, ' ') << column;
  }
}

TEST_F(LineEditorTest, EveryLineStartsInInsertModeWithTheUnderlineCursor) {
  Read("ab<Ins>");
  EXPECT_EQ(host.LastShown().cursor_shape, platform::CursorShape::Block);
  EXPECT_EQ(Read("cd<Home>x"), "xcd");
  EXPECT_EQ(host.LastShown().cursor_shape, platform::CursorShape::Underline);
}

TEST_F(LineEditorTest, TheRecallPositionIsKeptFromOnePromptToTheNext) {
  console::CommandLog log;
  for (const std::string& entry : kCommands) log.Append(entry);
  window.SetHistory(&log);
  EXPECT_EQ(Read("<Up>"), "Tomar daga");
  EXPECT_EQ(Read("<Up>"), "ir norte");
  // Reading adds nothing to the log.
  EXPECT_EQ(log.Count(), 3);
}

TEST_F(LineEditorTest, WithoutAHistoryUpAndDownDoNothingAndMakeNoSound) {
  EXPECT_EQ(Read("ab<Up><Down>"), "ab");
  EXPECT_TRUE(host.Tones().empty());
  // Setting none keeps the history that was set.
  console::CommandLog log;
  log.Append("mirar");
  window.SetHistory(&log);
  window.SetHistory(nullptr);
  EXPECT_EQ(Read("<Up>"), "mirar");
}

TEST_F(LineEditorTest, TheInputLimitIsLoweredOnlyBelowTheRowsLengthAndZeroMeansTheRow) {
  struct Case {
    int set;
    int limit;
  };
  const Case cases[] = {{10, 10}, {75, 10}, {200, 10}, {0, 75}};
  for (const Case& c : cases) {
    window.SetMaxInputLength(c.set);
    EXPECT_EQ(Read(std::string(80, 'x')).size(), static_cast<size_t>(c.limit)) << c.set;
    EXPECT_EQ(window.MaxInputLength(), c.limit) << c.set;
  }
}

TEST_F(TabletLineEditorTest, ALongRecalledEntryStopsBeforeTheRightStoneAndEscLeavesTheStone) {
  console::CommandLog log;
  log.Append(std::string(100, 'n'));
  window.SetHistory(&log);
  // The stone and its blanks as the window drew them on the line's row.
  auto border = [] {
    std::vector<Cell> cells;
    for (int column = 76; column <= 78; ++column) {
      cells.push_back(platform::Screen().At(column, kScreenRow - 1));
    }
    return cells;
  };
  auto shown_border = [&] { return std::vector<Cell>{ShownCell(76), ShownCell(77), ShownCell(78)}; };
  std::vector<Cell> drawn = border();
  EXPECT_EQ(Read("<Up><End>"), std::string(100, 'n'));
  EXPECT_EQ(ShownLine().substr(0, 73), std::string(72, 'n') + static_cast<char>(drawn.front().ch));
  EXPECT_EQ(shown_border(), drawn);
  EXPECT_EQ(ShownCursorColumn(), 75);  // window column 75, the last before the stone

  drawn = border();
  EXPECT_EQ(Read("<Up><Up><Esc>"), "");
  EXPECT_EQ(shown_border(), drawn);
}

TEST_F(LineEditorTest, TellsTheLineAfterEachChangeAndEmptyWhenTaken) {
  struct Case {
    std::string script;
    std::vector<std::string> told;  // UTF-8
  };
  const Case cases[] = {
      {"", {""}},
      {"ab<Bs>ñ", {"a", "ab", "a", "añ", ""}},
      // Moving along the line, or a key that changes nothing, tells nothing.
      {"a<Left><Home><Right><Ins><Del>", {"a", ""}},
      {"<Up><Up>", {"Tomar daga", "ir norte", ""}},
      {"xyz<Up><Esc>", {"x", "xy", "xyz", "", ""}},
  };
  for (const Case& c : cases) {
    console::CommandLog log;
    for (const std::string& entry : kCommands) log.Append(entry);
    window.SetHistory(&log);
    host.edited_lines.clear();
    host.waits.clear();
    Read(c.script);
    std::vector<std::string> told;
    for (const std::string& line : host.edited_lines) told.push_back(platform::Utf8FromCp437(line));
    EXPECT_EQ(told, c.told) << c.script;
    EXPECT_EQ(testing_support::AwaitedTexts(host.waits), (std::vector<std::string>{"line", "none"}))
        << c.script;
  }
}

TEST_F(LineEditorTest, TheTextReadBackFromALineIsAPagerAndTheLineIsAwaitedAgainAfterIt) {
  window.WriteLine(platform::Cp437Text::FromUtf8("uno"));
  host.waits.clear();
  host.PressKey(platform::ExtendedKey(platform::kScanPageUp));
  host.PressKey(platform::CharKey(platform::kKeyEscape));
  Read("");
  ASSERT_EQ(host.waits.size(), 4u);
  EXPECT_EQ(testing_support::AwaitedTexts(host.waits),
            (std::vector<std::string>{"line", "pager 1-2/2", "line", "none"}));
  // The drawn ESC of the bottom bar.
  const platform::CellRun escape = *host.waits[1].escape;
  EXPECT_EQ(escape.row, 25);
  std::string drawn;
  for (int column = escape.column; column < escape.column + escape.width; ++column) {
    drawn += static_cast<char>(host.shown[host.shown.size() - 2].At(column - 1, escape.row - 1).ch);
  }
  EXPECT_EQ(drawn, "ESC");
}

TEST_F(LineEditorTest, TheStatusWordAndThePlaceAreToldWhenEitherChanges) {
  host.statuses.clear();
  window.SetPlace(platform::Cp437FromUtf8("el pasillo"));
  window.SetStatus(console::StatusTyping);
  window.SetStatus(console::StatusTyping);
  Read("");
  const std::vector<hosts::HeadlessHost::Status> expected = {{"Esperando...", "el pasillo"},
                                                             {"Escribiendo...", "el pasillo"},
                                                             {"Recibiendo...", "el pasillo"},
                                                             {"Escribiendo...", "el pasillo"}};
  EXPECT_EQ(host.statuses, expected);
}

}  // namespace
