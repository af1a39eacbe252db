// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/options.h"

#include <gtest/gtest.h>

#include "piped_program.h"

namespace {

using console::Language;
using shell::HostChoice;
using shell::ParseOptions;

// Checks what ParseOptions makes of an argument list, then what the running program does with the
// outcome. Most tests call the parser directly and compare fields of the Options it returns, where
// an empty error means that the line was accepted. ChosenDisplay is checked apart, as the step
// from a display choice to the facts about an adapter. The last two tests start the program
// through RunProgram, so they show the parsed language reaching the help, the fault messages, the
// exit code and the game itself.
TEST(OptionsTest, TheOriginalParametersKeepTheirMeaningAmongOurOptions) {
  struct Case {
    std::vector<std::string> arguments;
    // The rows below fill these three by position, so two of them swapped would still compile and
    // would check the wrong field.
    std::string trace, switches, transcript;
    HostChoice host;
  };
  // In the third row "sobra" comes after the trace and the switch have been given; it is dropped
  // and the line still parses. After "--" a word that begins with dashes is a file name. In the
  // last row the UTF-8 ñ must arrive as the code page 437 byte A4, and the literal is split there
  // because the next "a" is a hexadecimal digit and would be read as part of the escape.
  const Case cases[] = {
      {{}, "", "", "", HostChoice::Terminal},
      {{"PARTIDA.TRK"}, "PARTIDA.TRK", "", "", HostChoice::Terminal},
      {{"--plain", "A.TRK", "/i", "sobra"}, "A.TRK", "/i", "", HostChoice::Plain},
      {{"A.TRK", "--transcript", "t.txt", "/I"}, "A.TRK", "/I", "t.txt", HostChoice::Terminal},
      {{"--transcript=t.txt", "--", "--raro.trk"}, "--raro.trk", "", "t.txt", HostChoice::Terminal},
      {{"mañana.trk"},
       "ma\xA4"
       "ana.trk",
       "",
       "",
       HostChoice::Terminal},
  };
  for (const Case& c : cases) {
    shell::Options options = ParseOptions(c.arguments);
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.game.trace_file, c.trace);
    EXPECT_EQ(options.game.switches, c.switches);
    EXPECT_EQ(options.transcript_file, c.transcript);
    EXPECT_EQ(options.host, c.host);
  }
}

TEST(OptionsTest, UnknownOrIncompleteOptionsAreErrors) {
  // The first list spells out its type because the compiler cannot deduce one from a bare nested
  // brace list. --screenshot with a file and --integer-scale are refused here but accepted beside
  // --window in the next test, so they depend on that host. --continue is refused with a trace on
  // either side of it.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--nada"},
                                                    {"--transcript"},
                                                    {"--transcript="},
                                                    {"--display=hercules"},
                                                    {"--window", "--screenshot"},
                                                    {"--screenshot", "a.png"},
                                                    {"--integer-scale"},
                                                    {"--colors=256"},
                                                    {"--colors"},
                                                    {"--continue", "A.TRK"},
                                                    {"A.TRK", "--continue"}}) {
    EXPECT_NE(ParseOptions(arguments).error, "") << arguments[0];
  }
  // Accepted forms, to set against the faults above: --continue passes once no trace stands beside
  // it.
  EXPECT_TRUE(ParseOptions({"--mute"}).mute);
  EXPECT_TRUE(ParseOptions({"--plain", "--continue"}).continue_game);
  EXPECT_TRUE(ParseOptions({"--help"}).show_help);
  EXPECT_TRUE(ParseOptions({"--version"}).show_version);
}

TEST(OptionsTest, TheWindowHostAndTheDisplayAreChosenOnTheCommandLine) {
  shell::Options options =
      ParseOptions({"--window", "--integer-scale", "--screenshot", "pantalla.png", "--display", "mono"});
  EXPECT_EQ(options.error, "");
  EXPECT_EQ(options.host, HostChoice::Window);
  EXPECT_TRUE(options.integer_scale);
  EXPECT_EQ(options.screenshot_file, "pantalla.png");
  EXPECT_EQ(options.display, shell::DisplayChoice::Mono);
  // A value may follow an equals sign or be the next argument, as "--display", "mono" is above;
  // both forms fill the same field.
  EXPECT_EQ(ParseOptions({"--plain", "--display=cga"}).display, shell::DisplayChoice::Cga);
  EXPECT_EQ(ParseOptions({}).display, shell::DisplayChoice::Host);
}

TEST(OptionsTest, TheTerminalsColoursAreTheDosOnesUnlessAnsiIsChosen) {
  EXPECT_EQ(ParseOptions({}).colors, shell::ColorChoice::Dos);
  EXPECT_EQ(ParseOptions({"--colors=ansi"}).colors, shell::ColorChoice::Ansi);
  // The later choice wins: ansi is set first, then dos replaces it.
  EXPECT_EQ(ParseOptions({"--colors=ansi", "--colors", "dos"}).colors, shell::ColorChoice::Dos);
}

TEST(OptionsTest, EachDisplayChoiceStandsForItsAdapter) {
  struct Case {
    shell::DisplayChoice choice;
    bool ega_class, color;
    uint8_t video_mode;
  };
  // Vga and Ega expect the same three facts, so these checks cannot tell one from the other. Cga
  // differs from them in ega_class, and Mono in all three.
  for (const Case& c :
       {Case{shell::DisplayChoice::Vga, true, true, 3}, Case{shell::DisplayChoice::Ega, true, true, 3},
        Case{shell::DisplayChoice::Cga, false, true, 3}, Case{shell::DisplayChoice::Mono, false, false, 7}}) {
    const std::optional<platform::DisplayFacts> facts = shell::ChosenDisplay(c.choice);
    // Stops the test here when there are no facts, because the lines below dereference the
    // optional.
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->ega_class, c.ega_class) << static_cast<int>(c.choice);
    EXPECT_EQ(facts->color, c.color) << static_cast<int>(c.choice);
    EXPECT_EQ(facts->video_mode, c.video_mode) << static_cast<int>(c.choice);
  }
  // Host yields an empty optional and not a default adapter, so a caller has to test the result
  // before reading it.
  EXPECT_FALSE(shell::ChosenDisplay(shell::DisplayChoice::Host).has_value());
}

// Every fault is said in the language the whole line chooses; one about the
// language itself, in both.
TEST(OptionsTest, TheLanguageIsChosenAndFaultsAreSaidInIt) {
  struct Case {
    std::vector<std::string> arguments;
    Language language;
    std::string error;
  };
  // The language is settled from the whole line before a fault is worded: "--display=hercules"
  // fails first, yet a later "--lang=en" puts its message in English. Of two faults the first is
  // reported, so "--nada" hides "--colors=256". Values are matched by case: "EN" is refused, and
  // the language stays the English chosen before it. A fault about --lang holds a second
  // "morvandia: " inside the string, since the program puts its name before the first line alone.
  const Case cases[] = {
      {{}, Language::Spanish, ""},
      {{"--lang=en"}, Language::English, ""},
      {{"--lang", "en", "A.TRK"}, Language::English, ""},
      {{"--help", "--lang=en"}, Language::English, ""},
      {{"--lang=en", "--lang=es"}, Language::Spanish, ""},
      {{"--", "--lang=en"}, Language::Spanish, ""},
      {{"--display=hercules"}, Language::Spanish, "--display es vga, ega, cga o mono, no \"hercules\""},
      {{"--display=hercules", "--lang=en"},
       Language::English,
       "--display is vga, ega, cga or mono, not \"hercules\""},
      {{"--lang=en", "--nada", "--colors=256"}, Language::English, "unknown option: --nada"},
      {{"--lang=en", "--continue", "A.TRK"},
       Language::English,
       "--continue goes on with the last game; it takes no TRACE or /I"},
      {{"--lang=fr"},
       Language::Spanish,
       "--lang es en o es, no \"fr\"\nmorvandia: --lang is en or es, not \"fr\""},
      {{"--lang=en", "--lang", "EN"},
       Language::English,
       "--lang es en o es, no \"EN\"\nmorvandia: --lang is en or es, not \"EN\""},
      {{"--lang"},
       Language::Spanish,
       "--lang necesita una lengua: en o es\nmorvandia: --lang needs a language: en or es"},
      {{"--lang="},
       Language::Spanish,
       "--lang necesita una lengua: en o es\nmorvandia: --lang needs a language: en or es"},
  };
  for (const Case& c : cases) {
    const shell::Options options = ParseOptions(c.arguments);
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(options.language, c.language);
    EXPECT_EQ(options.error, c.error);
  }
}

TEST(OptionsTest, HelpAndVersionAreInTheLanguageChosenAndABadOneEndsWithTwo) {
  using testing_support::RunProgram;
  for (const auto& arguments :
       {std::vector<std::string>{"--lang=en", "--help"}, {"--help", "--lang", "en"}}) {
    const testing_support::Result result = RunProgram(arguments, "");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.output, shell::UsageText(Language::English));
  }
  EXPECT_EQ(RunProgram({"--lang=en", "--version"}, "").output, shell::VersionText(Language::English));
  EXPECT_EQ(RunProgram({"--lang=es", "--version"}, "").output, shell::VersionText(Language::Spanish));
  // A refused line ends with 2 and leaves the output empty; the messages and the usage text go to
  // errors. The usage is in Spanish because "fr" chose nothing and Spanish is the default.
  const testing_support::Result bad = RunProgram({"--lang=fr", "--plain"}, "\n");
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_EQ(bad.output, "");
  EXPECT_EQ(bad.errors,
            "morvandia: --lang es en o es, no \"fr\"\n"
            "morvandia: --lang is en or es, not \"fr\"\n\n" +
                shell::UsageText(Language::Spanish));
}

// The edition the game is played in is the one the command line chose: an
// English command is understood in the English edition alone.
TEST(OptionsTest, TheGameIsPlayedInTheEditionChosen) {
  struct Case {
    std::vector<std::string> arguments;
    bool understood;
  };
  const Case cases[] = {
      {{"--plain"}, false},
      {{"--plain", "--lang=es"}, false},
      {{"--lang=en", "--plain"}, true},
      {{"--plain", "--lang", "en"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    // The blank first line takes the menu's first entry, LOOK is the command under test, and the
    // lines after it are there to end the game.
    const std::string answer = testing_support::AnswerTo(
        testing_support::RunProgram(c.arguments, "\nLOOK\nTERMINAR\nn\n").output, "LOOK");
    // An empty answer differs from both refusals below and would count as understood, so it has to
    // fail here first.
    ASSERT_NE(answer, "");
    // Both refusals are compared in every row, so a refusal worded in the wrong language still
    // counts as not understood.
    EXPECT_EQ(answer != "No le comprendo." && answer != "I do not understand you.", c.understood) << answer;
  }
}

}  // namespace
