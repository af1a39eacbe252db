// SPDX-License-Identifier: GPL-2.0-or-later
// The program on the terminal host, in a real terminal: what a player sees,
// types and is left with.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "program_binary.h"
#include "pty_terminal.h"
#include "temporary_folder.h"

namespace {

constexpr const char* kBreakMessage = "Ctrl+Break presionado. Use \"Terminar\" para una salida más elegante.";
// B2h, the status bars' meander in the console font.
constexpr const char* kBar = "▒";
// Dark grey on cyan, the status bars' colours, as the entries of the
// 256-colour palette nearest the PC's.
constexpr int kDarkGrey = 240;
constexpr int kCyan = 37;

// The program with an empty trace to replay, which takes it straight to
// the game without the title and the menu.
std::vector<std::string> GameCommand() {
  static const testing_support::TemporaryFolder folder("morvandia-terminal");
  const std::string trace = (folder / "empty.trk").string();
  std::ofstream{trace};
  return {testing_support::ProgramBinary(), trace};
}

// The row that holds `utf8`, or -1.
int RowWith(const PtyTerminal& terminal, int rows, const std::string& utf8) {
  for (int row = rows - 1; row >= 0; --row) {
    if (terminal.Row(row).find(utf8) != std::string::npos) return row;
  }
  return -1;
}

// Whether a row is exactly `utf8`. (Which row the text left at the end
// lands on is libvterm's: it keeps one saved cursor for both screens.)
bool ShowsLine(const PtyTerminal& terminal, int rows, const std::string& utf8) {
  for (int row = 0; row < rows; ++row) {
    if (terminal.Row(row) == utf8) return true;
  }
  return false;
}

// Until the program waits for a command: the prompt mark typed at the
// window's column 2 and the cursor after it and its blank.
bool WaitForPrompt(PtyTerminal& terminal, int left, const std::string& mark) {
  return terminal.WaitUntil([&] {
    VTermPos cursor = terminal.Cursor();
    return cursor.col == left + 4 && terminal.At(left + 2, cursor.row).text == mark;
  });
}

struct TerminalSize {
  int columns;
  int rows;
};

class TerminalProgramTest : public testing::TestWithParam<TerminalSize> {};

TEST_P(TerminalProgramTest, ShowsTheGameCentredTakesSpanishLettersAndEndsOnCtrlC) {
  const TerminalSize size = GetParam();
  const int left = (size.columns - 80) / 2;
  const int top = (size.rows - 25) / 2;
  PtyTerminal terminal(size.columns, size.rows);
  terminal.Start(GameCommand());

  ASSERT_TRUE(terminal.WaitForText("Inicializando la morvandia...")) << terminal.Text();
  ASSERT_TRUE(WaitForPrompt(terminal, left, "►")) << terminal.Text();
  const int prompt_row = terminal.Cursor().row;
  EXPECT_NE(terminal.Row(prompt_row - 1).find("¿Qué desea hacer?"), std::string::npos);
  EXPECT_NE(terminal.Text().find("Buen"), std::string::npos) << "the greeting";
  for (int row : {top, top + 24}) {
    for (int column : {left, left + 1, left + 40, left + 79}) {
      PtyTerminal::Look bar = terminal.At(column, row);
      EXPECT_EQ(bar.text, kBar) << column << "," << row;
      EXPECT_EQ(bar.foreground, kDarkGrey) << column << "," << row;
      EXPECT_EQ(bar.background, kCyan) << column << "," << row;
    }
  }
  EXPECT_TRUE(terminal.CursorVisible());

  terminal.Type("ñandú\r");
  ASSERT_TRUE(terminal.WaitForText("No le comprendo.")) << terminal.Text();
  const int typed_row = RowWith(terminal, size.rows, "► ñandú");
  ASSERT_GE(typed_row, 0) << terminal.Text();
  EXPECT_EQ(terminal.At(left + 4, typed_row).text, "ñ");
  EXPECT_EQ(terminal.At(left + 8, typed_row).text, "ú");

  terminal.Type("\x03");
  EXPECT_EQ(terminal.WaitForExit(), 1);
  ASSERT_EQ(terminal.LeftAlternateScreen().size(), static_cast<size_t>(size.rows));
  EXPECT_EQ(terminal.LeftAlternateScreen()[top].find(kBreakMessage), static_cast<size_t>(left + 1))
      << terminal.LeftAlternateScreen()[top];
  EXPECT_FALSE(terminal.OnAlternateScreen());
  EXPECT_TRUE(terminal.CursorVisible());
  EXPECT_TRUE(ShowsLine(terminal, size.rows, std::string(" ") + kBreakMessage)) << terminal.Text();
}

INSTANTIATE_TEST_SUITE_P(Sizes, TerminalProgramTest,
                         testing::Values(TerminalSize{80, 25}, TerminalSize{100, 30}),
                         [](const testing::TestParamInfo<TerminalSize>& param) {
                           return std::to_string(param.param.columns) + "x" +
                                  std::to_string(param.param.rows);
                         });

TEST(TerminalProgramEndTest, EveryBreakRestoresTheTerminalAndLeavesTheMessageReadable) {
  struct WayOut {
    const char* name;
    std::function<void(PtyTerminal&)> take;
  };
  const WayOut ways[] = {
      {"Ctrl+C", [](PtyTerminal& t) { t.Type("\x03"); }},
      {"SIGINT", [](PtyTerminal& t) { t.Signal(SIGINT); }},
      {"SIGTERM", [](PtyTerminal& t) { t.Signal(SIGTERM); }},
      {"SIGHUP", [](PtyTerminal& t) { t.Signal(SIGHUP); }},
  };
  for (const WayOut& way : ways) {
    SCOPED_TRACE(way.name);
    PtyTerminal terminal(80, 25);
    terminal.Start(GameCommand());
    ASSERT_TRUE(WaitForPrompt(terminal, 0, "►")) << terminal.Text();
    way.take(terminal);
    EXPECT_EQ(terminal.WaitForExit(), 1);
    EXPECT_FALSE(terminal.OnAlternateScreen());
    EXPECT_TRUE(terminal.CursorVisible());
    EXPECT_TRUE(ShowsLine(terminal, 25, std::string(" ") + kBreakMessage)) << terminal.Text();
  }
}

TEST(TerminalProgramEndTest, ACrashOrAQuitSignalPutsTheTerminalBackBeforeItKills) {
  for (int signal_number : {SIGSEGV, SIGABRT, SIGQUIT}) {
    SCOPED_TRACE(signal_number);
    PtyTerminal terminal(80, 25);
    terminal.Start(GameCommand());
    ASSERT_TRUE(WaitForPrompt(terminal, 0, "►")) << terminal.Text();
    EXPECT_FALSE(terminal.Echoes());
    terminal.Signal(signal_number);
    EXPECT_TRUE(terminal.WaitForExit().has_value());
    EXPECT_FALSE(terminal.OnAlternateScreen());
    EXPECT_TRUE(terminal.Echoes());
    EXPECT_TRUE(terminal.ReadsLines());
  }
}

TEST(TerminalProgramEndTest, TerminarTellsOfTheBurialAsksToSaveAndEndsCleanly) {
  PtyTerminal terminal(80, 25);
  terminal.Start(GameCommand());
  ASSERT_TRUE(WaitForPrompt(terminal, 0, "►")) << terminal.Text();
  terminal.Type("TERMINAR\r");
  ASSERT_TRUE(terminal.WaitForText("¿Desea salvar su rastro (S/N)?")) << terminal.Text();
  EXPECT_NE(terminal.Text().find("Su entierro se efectuará el próximo domingo a las 3:00 am. Está invitado."),
            std::string::npos)
      << terminal.Text();
  terminal.Type("n");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  EXPECT_FALSE(terminal.OnAlternateScreen());
  EXPECT_EQ(terminal.Text(), std::string(25, '\n')) << "the last screen was blank";
}

TEST(TerminalProgramLookTest, ASmallTerminalAsksToBeEnlargedUntilItIs) {
  PtyTerminal terminal(60, 20);
  terminal.Start(GameCommand());
  ASSERT_TRUE(terminal.WaitForText("La ventana es demasiado pequeña: hacen falta 80x25")) << terminal.Text();
  EXPECT_TRUE(terminal.WaitForText("caracteres. Agrándela, por favor.")) << terminal.Text();

  terminal.Resize(80, 25);
  ASSERT_TRUE(WaitForPrompt(terminal, 0, "►")) << terminal.Text();
  EXPECT_EQ(terminal.At(0, 0).text, kBar);
  EXPECT_EQ(terminal.Text().find("pequeña"), std::string::npos);

  terminal.Resize(79, 25);
  ASSERT_TRUE(terminal.WaitForText("pequeña")) << terminal.Text();
  terminal.Resize(100, 30);
  EXPECT_TRUE(terminal.WaitUntil([&] {
    return terminal.At(10, 2).text == kBar && terminal.At(89, 26).text == kBar;
  })) << terminal.Text();
}

TEST(TerminalProgramLookTest, TheColoursAreTheDosOnesUnlessAnsiIsChosen) {
  struct Case {
    std::vector<std::string> options;
    int bar_foreground, bar_background;    // dark grey on cyan
    int text_foreground, text_background;  // black on light grey
  };
  const Case cases[] = {
      {{}, kDarkGrey, kCyan, 16, 248},
      {{"--colors=dos"}, kDarkGrey, kCyan, 16, 248},
      {{"--colors=ansi"}, 8, 6, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.empty() ? "by default" : c.options[0]);
    std::vector<std::string> command = GameCommand();
    command.insert(command.begin() + 1, c.options.begin(), c.options.end());
    PtyTerminal terminal(80, 25);
    terminal.Start(command);
    ASSERT_TRUE(WaitForPrompt(terminal, 0, "►")) << terminal.Text();
    EXPECT_EQ(terminal.At(0, 0).foreground, c.bar_foreground);
    EXPECT_EQ(terminal.At(0, 0).background, c.bar_background);
    PtyTerminal::Look text = terminal.At(3, RowWith(terminal, 25, "¿Qué desea hacer?"));
    EXPECT_EQ(text.text, "Q");
    EXPECT_EQ(text.foreground, c.text_foreground);
    EXPECT_EQ(text.background, c.text_background);
    terminal.Type("\x03");
    EXPECT_EQ(terminal.WaitForExit(), 1);
  }
}

TEST(TerminalProgramLookTest, WithoutColourOrUnicodeTheScreenIsMonochromeAndAscii) {
  PtyTerminal terminal(80, 25);
  terminal.Start(GameCommand(), {"NO_COLOR=1", "LANG=C"});
  ASSERT_TRUE(WaitForPrompt(terminal, 0, ">")) << terminal.Text();
  PtyTerminal::Look bar = terminal.At(0, 0);
  EXPECT_EQ(bar.text, "#");
  EXPECT_EQ(bar.foreground, -1);
  EXPECT_EQ(bar.background, -1);
  // The game's window text, black on light grey in colour, is reverse video.
  const int question_row = RowWith(terminal, 25, "?Que desea hacer?");
  PtyTerminal::Look text = terminal.At(3, question_row);
  EXPECT_EQ(text.text, "Q");
  EXPECT_TRUE(text.reverse);
  EXPECT_EQ(text.foreground, -1);
}

// A terminal that curses does not know, or one that cannot put the cursor
// on a cell, is refused at once; the message names the way to play without,
// in the edition's language.
TEST(TerminalProgramStartTest, ATerminalThatCannotShowTheScreenIsRefusedWithTwo) {
  struct Case {
    const char* term;
    bool english;
    const char* message;
    const char* advice;
  };
  const Case cases[] = {
      {"TERM=dumb", false, "el terminal \"dumb\" no puede situar el cursor",
       "con la opción --plain se juega sin terminal."},
      {"TERM=no-such-terminal", false, "no se conoce el terminal \"no-such-terminal\"",
       "con la opción --plain se juega sin terminal."},
      {"TERM=dumb", true, "the terminal \"dumb\" cannot place the cursor",
       "; the --plain option plays without a terminal."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    PtyTerminal terminal(80, 25);
    std::vector<std::string> command = GameCommand();
    if (c.english) command.insert(command.begin() + 1, "--lang=en");
    terminal.Start(command, {c.term});
    EXPECT_EQ(terminal.WaitForExit(), 2);
    // The message as one line, without the rows the terminal broke it into.
    std::string text = terminal.Text();
    std::erase(text, '\n');
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    EXPECT_NE(text.find(c.advice), std::string::npos) << text;
  }
}

}  // namespace
