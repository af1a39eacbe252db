// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/morvandia.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "awaited_text.h"
#include "console/help_texts.h"
#include "console/screen_window.h"
#include "console/title_texts.h"
#include "console/window_observer.h"
#include "headless_machine.h"
#include "row_text.h"
#include "screen_recorder.h"
#include "temporary_folder.h"
#include "world/thing.h"

namespace {

// Records the game window's lines as the plain host's transcript shows them.
class Transcript : public console::WindowObserver {
 public:
  std::vector<std::string> lines;
  // The window hands over CP437 bytes; they are kept as UTF-8 so that they compare with the
  // literals of this file.
  void LineWritten(const std::string& cp437) override { lines.push_back(platform::Utf8FromCp437(cp437)); }
  void ReadStarted() override {}
  void ReadFinished(const std::string& cp437) override {
    lines.push_back("► " + platform::Utf8FromCp437(cp437));
  }
};

// Started without a trace, the program shows the title and the menu first;
// an Enter typed meanwhile chooses "Comenzar" as soon as the menu is drawn.
const std::string kStart = "\r";

// The whole program on the headless host, started with a trace or not.
struct ProgramRun {
  // Runs the program to its end and keeps the exit code, the transcript and the last screen for
  // the checks. Keys must be queued on the host beforehand, because the call returns only when the
  // program is over.
  int Start(shell::GameParameters parameters = {}) {
    platform::PowerOn machine(host);
    try {
      exit_code = shell::RunMorvandia(parameters, {&transcript}, {});
    } catch (const platform::ProgramExit& exit) {
      // An exit thrown from inside the program gives its code just as a normal return does, so a
      // test need not know which way the program ended.
      exit_code = exit.exit_code;
    }
    // Copied while the machine is still on, as it goes with the end of this function.
    final_screen = platform::Screen();
    return exit_code;
  }
  std::string FinalRow(int row) const { return testing_support::RowText(final_screen, row); }

  hosts::HeadlessHost host;
  Transcript transcript;
  platform::TextScreen final_screen;
  int exit_code = -1;
};

// The test is itself a ProgramRun, so it uses host and transcript directly. Tests that start the
// program several times make a ProgramRun for each start, with a fresh host and an empty
// transcript.
class ProgramTest : public ::testing::Test, public ProgramRun {};

TEST_F(ProgramTest, AGameFromTheGreetingToTheBurialAndTheSaveQuestion) {
  // The last "n" has no Enter after it: the save question takes a single key, unlike the command
  // prompt.
  host.TypeKeys(kStart + "hola\rTERMINAR\rn");
  EXPECT_EQ(Start(), 0);
  const std::vector<std::string> expected = {
      "Inicializando la morvandia...",
      "",
      "Buenos días.",
      "",
      "¿Qué desea hacer?",
      "► hola",
      "No le comprendo.",
      "",
      "¿Qué desea hacer?",
      "► TERMINAR",
      "Lamento informarle que usted está muerto.",
      "Su entierro se efectuará el próximo domingo a las 3:00 am. Está invitado.",
      "",
      "¿Desea salvar su rastro (S/N)?",
  };
  EXPECT_EQ(transcript.lines, expected);
  // The standard text screen is back, blank, with the cursor on row 2.
  EXPECT_EQ(final_screen.font, platform::ScreenFont::Standard);
  // FinalRow counts rows from 1, while cursor_row and the arguments of At count from 0; cursor_row
  // 1 below is therefore row 2.
  EXPECT_EQ(FinalRow(1), std::string(80, ' '));
  EXPECT_EQ(final_screen.cursor_row, 1);
  EXPECT_EQ(final_screen.cursor_column, 0);
}

TEST_F(ProgramTest, TheGreetingFollowsTheHourReadAtStartUp) {
  struct Case {
    int hour;
    const char* greeting;
  };
  // The hours stand on both sides of each change. With the minutes at 59, 11:59 is still "Buenos
  // días." and 18:59 still "Buenas tardes.".
  const Case cases[] = {{0, "Buenos días."},    {11, "Buenos días."},   {12, "Buenas tardes."},
                        {18, "Buenas tardes."}, {19, "Buenas noches."}, {23, "Buenas noches."}};
  for (const Case& c : cases) {
    ProgramRun run;
    run.host.time_of_day = {c.hour, 59, 0};
    run.host.TypeKeys(kStart + "ABANDONAR\rn");
    run.Start();
    ASSERT_GE(run.transcript.lines.size(), 3u);
    // The greeting is the third line, after the start-up message and a blank one.
    EXPECT_EQ(run.transcript.lines[2], c.greeting) << c.hour;
  }
}

// The keys run out where "n" or "s" would be due. The exit code 1 tells this end from an answered
// question, which gives 0.
TEST_F(ProgramTest, InputEndingAtTheSaveQuestionEndsTheProgramWithOne) {
  host.TypeKeys(kStart + "TERMINAR\r");
  EXPECT_EQ(Start(), 1);
  EXPECT_EQ(transcript.lines.back(), "¿Desea salvar su rastro (S/N)?");
}

// "TERMINAR" is not itself put in the log, so a game with no other command has nothing to save.
// The file's name is announced all the same before that is said.
TEST_F(ProgramTest, SavingAnEmptyLogSaysThereIsNothingToSave) {
  host.TypeKeys(kStart + "TERMINAR\rs");
  EXPECT_EQ(Start(), 0);
  ASSERT_GE(transcript.lines.size(), 2u);
  EXPECT_EQ(transcript.lines[transcript.lines.size() - 2], "Salvando rastro hacia TRAVEL.TRK");
  EXPECT_EQ(transcript.lines.back(), "No hay nada que salvar.");
}

TEST_F(ProgramTest, CtrlBreakLeavesItsMessageOnAStandardScreenAndExitsWithOne) {
  host.TypeKeys(kStart + "hola");
  host.PressBreak();
  EXPECT_EQ(Start(), 1);
  // rfind with position 0 looks for a match at the start alone, so this compares the beginning of
  // the row and leaves its end open.
  EXPECT_EQ(FinalRow(1).rfind(" Ctrl+Break presionado. Use \"Terminar\" para una salida más elegante.  ", 0),
            0u);
  EXPECT_EQ(final_screen.At(1, 0).attr, 0x07);
  EXPECT_EQ(final_screen.cursor_row, 3);
  EXPECT_EQ(final_screen.cursor_column, 0);
}

// The limit is exact: 89999 free bytes are refused and 90000 are enough. Both runs exit with 0, so
// the transcript and the screen have to tell them apart.
TEST_F(ProgramTest, TooLittleMemoryStopsBeforeAnythingIsMade) {
  struct Case {
    uint64_t free_bytes;
    bool starts;
  };
  for (Case c : {Case{89999, false}, Case{90000, true}}) {
    ProgramRun run;
    run.host.free_memory_bytes = c.free_bytes;
    run.host.TypeKeys(kStart + "TERMINAR\rn");
    EXPECT_EQ(run.Start(), 0);
    // The refusal is written on the screen and not through the window, so the transcript stays
    // empty.
    EXPECT_EQ(run.transcript.lines.empty(), !c.starts) << c.free_bytes;
    EXPECT_EQ(run.FinalRow(1).rfind("Ovrin No hay memoria suficiente para inicializar La Morvandia.", 0) == 0,
              !c.starts)
        << c.free_bytes;
  }
}

TEST_F(ProgramTest, AHelpTextReturnsToTheMenuHigherUpAndTerminarEndsAtOnce) {
  // Made before the program starts, so that it sees the first menu drawn.
  testing_support::ScreenRecorder recorder;
  // Down and Enter: "Introducción"; Esc; Up and Enter: "Terminar".
  host.PressKey(platform::ExtendedKey(platform::kScanDown));
  host.TypeKeys("\r\x1b");
  host.PressKey(platform::ExtendedKey(platform::kScanUp));
  host.TypeKeys("\r");
  EXPECT_EQ(Start(), 0);
  EXPECT_TRUE(transcript.lines.empty());

  // One entry for each state of the menu: as first drawn, after Down, back from the help text, and
  // after Up. Entries 0 and 2 are thus the two places where the menu stands.
  ASSERT_EQ(recorder.menus.size(), 4u);
  // The first menu stands below the title, its top edge on row 12.
  const platform::TextScreen& first = recorder.menus[0].screen;
  EXPECT_EQ(testing_support::RowText(first, 8).substr(26, 26), console::kSpanishTitleLines.game_title);
  EXPECT_EQ(first.At(31, 11).ch, 0x83);
  // After the help text its top edge is on row 10, over the text's last
  // page, which shows round it.
  const platform::TextScreen& second = recorder.menus[2].screen;
  EXPECT_EQ(second.At(31, 9).ch, 0x83);
  EXPECT_EQ(testing_support::RowText(second, 3).substr(0, 31), console::IntroductionText[1].substr(0, 31));
  // The menu comes back with its first item selected, so one Up reaches "Terminar" by wrapping
  // round.
  EXPECT_EQ(recorder.menus[3].selected, console::MenuQuit);

  EXPECT_EQ(final_screen.font, platform::ScreenFont::Standard);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(FinalRow(row), std::string(80, ' '));
}

// Follows the waits as the host is told of them. A "none" stands between two different kinds of
// wait, and between the two command lines, while moving inside the menu or the pager reports the
// new place directly.
TEST_F(ProgramTest, TellsTheHostWhatItWaitsForFromTheMenuToTheSaveQuestion) {
  // "Consejos", one page on, back to the menu, "Comenzar", two commands
  // and "n" to the question.
  host.PressKey(platform::ExtendedKey(platform::kScanDown));
  host.PressKey(platform::ExtendedKey(platform::kScanDown));
  host.TypeKeys("\r");
  // A page down moves on by 22 lines and not 23, so the last line of one page is the first of the
  // next: 1-23, then 23-45.
  host.PressKey(platform::ExtendedKey(platform::kScanPageDown));
  host.TypeKeys("\x1b\rhola\rTERMINAR\rn");
  EXPECT_EQ(Start(), 0);
  const std::string advice_count = std::to_string(console::kAdviceLineCount);
  const std::vector<std::string> expected = {"menu 0",
                                             "menu 1",
                                             "menu 2",
                                             "none",
                                             "pager 1-23/" + advice_count,
                                             "pager 23-45/" + advice_count,
                                             "none",
                                             "menu 0",
                                             "none",
                                             "line",
                                             "none",
                                             "line",
                                             "none",
                                             "yesno",
                                             "none"};
  EXPECT_EQ(testing_support::AwaitedTexts(host.waits), expected);
  // The player's place stands beside the status word from the first prompt on.
  ASSERT_FALSE(host.statuses.empty());
  // During the menu there is no place to show yet, so the second text is empty.
  EXPECT_EQ(host.statuses.front(), (hosts::HeadlessHost::Status{"Esperando...", ""}));
  const hosts::HeadlessHost::Status at_prompt{"Recibiendo...",
                                              platform::Cp437FromUtf8("una habitación para huéspedes")};
  // Looked for anywhere in the list, as other statuses come before and after it.
  EXPECT_NE(std::find(host.statuses.begin(), host.statuses.end(), at_prompt), host.statuses.end());
}

// Runs in a folder of its own, where the game saves its TRAVEL.TRK.
class StartUpReplayTest : public ::testing::Test {
 protected:
  // The unnamed stream is closed at the end of the statement, so the bytes are in the file before
  // the program is started. Binary mode keeps "\r\n" as given.
  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& name) { return testing_support::FileContents(name); }
  static std::vector<std::string> Head(const ProgramRun& run, size_t count) {
    const auto& lines = run.transcript.lines;
    // A transcript shorter than count is returned whole, so a missing line makes the comparison
    // fail instead of being read past the end.
    return {lines.begin(), lines.begin() + static_cast<long>(std::min(count, lines.size()))};
  }

  // The order of these two members matters: they are destroyed in reverse, so in_folder ends
  // before the folder it was made from.
  const testing_support::TemporaryFolder folder{"morvandia-startup"};
  const testing_support::CurrentFolder in_folder{folder};
};

TEST_F(StartUpReplayTest, ATraceOnTheCommandLineReplaysVisiblyBeforeTheGreeting) {
  Write("A.TRK", "porciento\r\n");
  ProgramRun run;
  // There is no kStart here: with a trace given the program skips the title and the menu, and the
  // first key goes to the command prompt.
  run.host.TypeKeys("TERMINAR\rn");
  EXPECT_EQ(run.Start({"A.TRK", ""}), 0);
  EXPECT_EQ(Head(run, 8), (std::vector<std::string>{"Inicializando la morvandia...", "", "► porciento",
                                                    "Usted ha avanzado un 2%", "", "Buenos días.", "",
                                                    "¿Qué desea hacer?"}));
}

TEST_F(StartUpReplayTest, TheHostIsToldWhichLineIsATraceName) {
  Write("A.TRK", "porciento\r\n");
  ProgramRun run;
  // "salvar" asks for a file name, which "B.TRK" answers. That is the middle one of the three line
  // reads, and the one reported as "line file".
  run.host.TypeKeys("salvar\rB.TRK\rTERMINAR\rn");
  run.Start({"A.TRK", ""});
  std::vector<std::string> lines;
  for (const std::string& wait : testing_support::AwaitedTexts(run.host.waits)) {
    if (wait.starts_with("line")) lines.push_back(wait);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"line", "line file", "line"}));
  // The log begins with the replayed command, and "salvar" itself is not added to it.
  EXPECT_EQ(Read("B.TRK"), "porciento\r\n");
}

// When silent, one line stands in for the replayed command and its answer, and the greeting
// follows.
TEST_F(StartUpReplayTest, SlashISilencesTheReplayInAnyCase) {
  Write("A.TRK", "porciento\r\n");
  for (const char* switches : {"/I", "/i"}) {
    ProgramRun run;
    run.host.TypeKeys("TERMINAR\rn");
    run.Start({"A.TRK", switches});
    EXPECT_EQ(Head(run, 4), (std::vector<std::string>{"Inicializando la morvandia...",
                                                      "Ejecutando el rastro...", "", "Buenos días."}))
        << switches;
  }
}

TEST_F(StartUpReplayTest, AMissingTraceIsSaidEvenWhenSilentAndPlayStarts) {
  ProgramRun run;
  run.host.TypeKeys("TERMINAR\rn");
  // A missing file is no failure of the program: play goes on and ends with 0.
  EXPECT_EQ(run.Start({"NADA.TRK", "/I"}), 0);
  EXPECT_EQ(Head(run, 6),
            (std::vector<std::string>{"Inicializando la morvandia...", "Ejecutando el rastro...",
                                      "Fichero rastro no encontrado.", "", "Buenos días.", ""}));
}

TEST_F(StartUpReplayTest, AnEndInTheMiddleOfASilentReplayLeavesNoWindowAndTheOutputOn) {
  // The hand-written "salvar" asks for a name, and the input has ended.
  Write("SALVAR.TRK", "salvar\r\n");
  ProgramRun run;
  // No keys were queued, so the input is already at its end when the name is asked for.
  EXPECT_EQ(run.Start({"SALVAR.TRK", "/I"}), 1);
  // These two are globals that outlive the run. The silent replay was cut off halfway, and what it
  // left in them would reach the next game in this process.
  EXPECT_EQ(console::Window, nullptr);
  EXPECT_TRUE(world::OutputEnabled);
}

// "porciento" comes after the death in the trace and is not played, so it is missing from the
// lines. The greeting falls between the two parts of the ending, and no command prompt is shown.
TEST_F(StartUpReplayTest, ATraceThatEndsTheGameStillGreetsThenGoesStraightToTheEnding) {
  Write("FIN.TRK", "terminar\r\nporciento\r\n");
  ProgramRun run;
  run.host.TypeKeys("n");
  EXPECT_EQ(run.Start({"FIN.TRK", ""}), 0);
  const std::vector<std::string> expected = {
      "Inicializando la morvandia...",
      "",
      "► terminar",
      "Lamento informarle que usted está muerto.",
      "",
      "Buenos días.",
      "Su entierro se efectuará el próximo domingo a las 3:00 am. Está invitado.",
      "",
      "¿Desea salvar su rastro (S/N)?"};
  EXPECT_EQ(run.transcript.lines, expected);
}

// Three games in a row share one TRAVEL.TRK: the first writes it, the second replays it and
// answers "n", which leaves it alone, and the third replays it and saves again.
TEST_F(StartUpReplayTest, TheTraceSavedAtTheEndReplaysTheSameGame) {
  ProgramRun first;
  first.host.TypeKeys(kStart + "porciento\rmirar\rTERMINAR\rs");
  EXPECT_EQ(first.Start(), 0);
  // "mirar" was played but is not in the file: the log does not keep all that is typed.
  EXPECT_EQ(Read("TRAVEL.TRK"), "porciento\r\n");

  ProgramRun second;
  second.host.TypeKeys("TERMINAR\rn");
  second.Start({"TRAVEL.TRK", ""});
  EXPECT_EQ(Head(second, 4), (std::vector<std::string>{"Inicializando la morvandia...", "", "► porciento",
                                                       "Usted ha avanzado un 2%"}));
  // Started again, the log holds the trace; saving again writes it with
  // the new commands after it.
  ProgramRun third;
  third.host.TypeKeys("porciento\rTERMINAR\rs");
  third.Start({"TRAVEL.TRK", "/I"});
  EXPECT_EQ(Read("TRAVEL.TRK"), "porciento\r\nporciento\r\n");
}

}  // namespace
