// SPDX-License-Identifier: GPL-2.0-or-later
// The title, the menu and a help text as a screen-reader user reads them:
// the real program on the plain host, fed and read through pipes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/blank_trim.h"
#include "console/help_texts.h"
#include "console/help_texts_english.h"
#include "console/title_texts.h"
#include "piped_program.h"

namespace {

// Runs the program with --plain through pipes and compares its output with text built from the
// console's own title and help tables. The helpers return the pieces of that text, each piece
// ending in a newline, and the tests join them in the order in which the keys bring up the
// screens. A change to those tables reaches the expected text by itself, but the menu entries and
// the headings are spelled out here and have to be changed by hand. All the input is handed over
// at the start.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text += std::string(line) + "\n";
  return text;
}

// Entries count from 1. The menu opens with an empty line, and the entries not selected get two
// blanks where the mark would stand.
std::string Menu(int selected) {
  const char* entries[] = {"Comenzar", "Introducción", "Consejos", "Terminar"};
  std::string text = "\n";
  for (int i = 1; i <= 4; ++i) {
    text += (i == selected ? "► " : "  ") + std::string(entries[i - 1]) + "\n";
  }
  return text;
}

// A page is 23 lines, so first_line may be at most 10: 10 + 22 is 32, the last line of the text.
// The table counts from 0, hence the line - 1.
std::string IntroductionPage(int first_line) {
  const int last_line = first_line + 22;
  std::string text = "Líneas " + std::to_string(first_line) + " a " + std::to_string(last_line) + " de 32\n";
  for (int line = first_line; line <= last_line; ++line) {
    text += std::string(console::IntroductionText[static_cast<size_t>(line - 1)]) + "\n";
  }
  return text;
}

TEST(PlainScreensTest, TheMenuAndAHelpTextReadAsLinesAndTerminarEndsTheProgram) {
  // Down and Enter: "Introducción"; End (its line feed changes nothing);
  // Esc alone on its line: back to the menu; Up and Enter: "Terminar".
  const testing_support::Result result =
      testing_support::RunProgram({"--plain"}, "\x1b[B\n\x1b[F\n\x1b\n\x1b[A\n");
  EXPECT_EQ(result.exit_code, 0);
  const std::string expected =
      Lines({console::TrimBlanks(console::kSpanishTitleLines.epigraph_first_line),
             console::TrimBlanks(console::kSpanishTitleLines.epigraph_second_line),
             console::kSpanishTitleLines.epigraph_attribution, console::kSpanishTitleLines.presenter,
             console::kSpanishTitleLines.conjunction, console::kSpanishTitleLines.co_presenter,
             console::kSpanishTitleLines.presentation, console::kSpanishTitleLines.game_title,
             console::kSpanishTitleLines.subtitle}) +
      Menu(1) + Menu(2) + "Introducción\n" + IntroductionPage(1) + IntroductionPage(10) + Menu(1) + Menu(4);
  EXPECT_EQ(result.output, expected);
}

TEST(PlainScreensTest, ATraceOnTheCommandLineSkipsTheTitleAndTheMenu) {
  // The first input line is already a game command, since no title or menu stands before the
  // prompt. The trace names a file in a folder that is not there, and the program still ends with
  // 0.
  const testing_support::Result result =
      testing_support::RunProgram({"--plain", "/nonexistent/RASTRO.TRK"}, "TERMINAR\nn");
  EXPECT_EQ(result.exit_code, 0);
  // Searching backwards from position 0 can match nowhere but at the start, so this asks whether
  // the output begins with that line.
  EXPECT_EQ(result.output.rfind("Inicializando la morvandia...\n", 0), 0u) << result.output;
}

// The English edition's title, menu and help page, as the Spanish ones but
// in English.
TEST(PlainScreensTest, InEnglishTheTitleTheMenuAndAHelpTextReadInEnglish) {
  const testing_support::Result result =
      testing_support::RunProgram({"--plain", "--lang=en"}, "\x1b[B\n\x1b\n\x1b[A\n");
  EXPECT_EQ(result.exit_code, 0);
  std::string expected = Lines(
      {console::TrimBlanks(console::kEnglishTitleLines.epigraph_first_line),
       console::TrimBlanks(console::kEnglishTitleLines.epigraph_second_line),
       console::kEnglishTitleLines.epigraph_attribution,
       console::TrimBlanks(console::kEnglishTitleLines.presenter), console::kEnglishTitleLines.conjunction,
       console::kEnglishTitleLines.co_presenter,
       console::TrimBlanks(console::kEnglishTitleLines.presentation),
       console::TrimBlanks(console::kEnglishTitleLines.game_title), console::kEnglishTitleLines.subtitle});
  const char* entries[] = {"Start", "Introduction", "Advice", "Quit"};
  for (int selected : {1, 2}) {
    expected += "\n";
    for (int i = 1; i <= 4; ++i)
      expected += (i == selected ? "► " : "  ") + std::string(entries[i - 1]) + "\n";
  }
  expected += "Introduction\nLines 1 to 23 of 32\n";
  for (size_t line = 0; line < 23; ++line)
    expected += std::string(console::english::IntroductionText[line]) + "\n";
  // Compares no further than the help page; what follows Esc is left to the next check. If the
  // output is shorter, substr returns what there is and the comparison fails.
  EXPECT_EQ(result.output.substr(0, expected.size()), expected);
  // Within the part compared above, Quit is never the marked entry, so this line has to come from
  // the Up pressed after leaving the help page.
  EXPECT_NE(result.output.find("\n► Quit\n"), std::string::npos);
}

}  // namespace
