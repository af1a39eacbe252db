// SPDX-License-Identifier: GPL-2.0-or-later
// A game is never lost: the real program keeps the world's history in the
// state folder after every command, and "--continue" goes on with the game
// that ended last without a save the player chose, however it ended.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "full_disk.h"
#include "piped_program.h"
#include "program_binary.h"
#include "pty_terminal.h"
#include "temporary_folder.h"
#include "winning_trace.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunProgram;

constexpr const char* kNotice = "Para seguir con esta partida: morvandia --continue";
constexpr const char* kInTheCorridor = "Usted se encuentra en el pasillo.";
// The plain host's line that passes the title and chooses "Comenzar".
const std::string kMenuStart = "\n";

class RecoveryProgramTest : public testing::Test {
 protected:
  RecoveryProgramTest() {
    // For the programs run through pipes, which inherit this environment.
    setenv("XDG_STATE_HOME", State().c_str(), 1);
  }

  std::string State() const { return (root / "state").string(); }
  fs::path Folder() const { return root / "state" / "morvandia"; }
  std::vector<std::string> Environment() const { return {"XDG_STATE_HOME=" + State()}; }

  std::string WriteTrace(const std::string& name, const std::string& contents) const {
    const std::string path = (root / name).string();
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }

  // The recovery traces in the state folder, each file's contents.
  std::vector<std::string> Traces() const { return testing_support::TraceContentsIn(Folder()); }
  bool HoldsTrace(const std::string& contents) const {
    for (const std::string& trace : Traces()) {
      if (trace == contents) return true;
    }
    return false;
  }

  // Until the state folder shows what `done` looks for, the terminal's
  // output read meanwhile (a program in a window writes none to wake on).
  bool WaitForTraces(PtyTerminal& terminal, const std::function<bool()>& done) const {
    const auto deadline = std::chrono::steady_clock::now() + PtyTerminal::kPatience;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      terminal.Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  // Goes on with the game through the plain host, typing the lines.
  testing_support::Result Continue(const std::string& typed) {
    return RunProgram({"--plain", "--continue"}, typed);
  }

  const testing_support::TemporaryFolder root{"recovery"};
};

// Plain output from the look around of a continued game to its end.
std::string AfterTheLookAround(const std::string& output) {
  const size_t at = output.find("Usted se encuentra en ");
  return at == std::string::npos ? std::string() : output.substr(at);
}

// Started with a trace that takes the player to the corridor; one more
// command typed in the terminal, then the game is ended the way the row says.
struct TerminalEnding {
  const char* what;
  const char* typed;  // what ends it, typed; empty: a signal
  int signal_number;
};

void PrintTo(const TerminalEnding& ending, std::ostream* out) { *out << ending.what; }

class TerminalEndingTest : public RecoveryProgramTest, public testing::WithParamInterface<TerminalEnding> {};

TEST_P(TerminalEndingTest, LeavesTheGameToContinueAndSaysHow) {
  const TerminalEnding& ending = GetParam();
  const std::string trace = WriteTrace("pasillo.trk", "abrir puerta\r\natravesar puerta\r\n");
  const std::string kept = "abrir puerta\r\natravesar puerta\r\nabrir puerta azul respondiendo Nelu\r\n";
  {
    PtyTerminal terminal(80, 25);
    terminal.Start({testing_support::ProgramBinary(), trace}, Environment());
    ASSERT_TRUE(terminal.WaitForText("¿Qué desea hacer?")) << terminal.Text();
    terminal.Type("abrir puerta azul respondiendo Nelu\r");
    ASSERT_TRUE(WaitForTraces(terminal, [&] { return HoldsTrace(kept); })) << terminal.Text();
    if (*ending.typed) {
      terminal.Type(ending.typed);
    } else {
      terminal.Signal(ending.signal_number);
    }
    EXPECT_EQ(terminal.WaitForExit(), 1);
    if (ending.signal_number != SIGHUP) {
      EXPECT_NE(terminal.Text().find(kNotice), std::string::npos) << terminal.Text();
    }
  }
  EXPECT_EQ(Traces(), std::vector<std::string>{kept});

  const testing_support::Result resumed = Continue("atravesar puerta azul\nporciento\n");
  EXPECT_EQ(resumed.output.find("Comenzar"), std::string::npos) << "no title, no menu";
  EXPECT_EQ(resumed.output.find("abrir puerta"), std::string::npos) << "a silent replay";
  const std::string played = AfterTheLookAround(resumed.output);
  EXPECT_EQ(played.rfind(kInTheCorridor, 0), 0u) << resumed.output;
  // Through the door the terminal opened: a third room seen.
  EXPECT_NE(played.find("Usted ha avanzado un 6%"), std::string::npos) << played;
}

INSTANTIATE_TEST_SUITE_P(EveryWay, TerminalEndingTest,
                         testing::Values(TerminalEnding{"Ctrl+C typed", "\x03", 0},
                                         TerminalEnding{"SIGINT", "", SIGINT},
                                         TerminalEnding{"the terminal hung up", "", SIGHUP}));

TEST_F(RecoveryProgramTest, AClosedWindowLeavesTheGameToContinue) {
  const std::string trace = WriteTrace("pasillo.trk", "abrir puerta\r\natravesar puerta\r\n");
  {
    PtyTerminal terminal(80, 25);
    std::vector<std::string> environment = Environment();
    environment.insert(environment.end(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    terminal.Start({testing_support::ProgramBinary(), "--window", "--mute", trace}, environment);
    ASSERT_TRUE(WaitForTraces(terminal, [&] { return !Traces().empty(); })) << terminal.Text();
    // The window's system asks it to close; the host reports Ctrl+Break.
    terminal.Signal(SIGTERM);
    EXPECT_EQ(terminal.WaitForExit(), 1);
    EXPECT_NE(terminal.Text().find(kNotice), std::string::npos) << terminal.Text();
  }
  const testing_support::Result resumed = Continue("porciento\n");
  EXPECT_EQ(AfterTheLookAround(resumed.output).rfind(kInTheCorridor, 0), 0u) << resumed.output;
  EXPECT_NE(resumed.output.find("Usted ha avanzado un 4%"), std::string::npos);
}

// A game ended through the plain host: the lines typed, then the key given
// at the save question after the death they lead to.
struct SaveAnswer {
  const char* what;
  const char* key;
  int exit_code;
};

void PrintTo(const SaveAnswer& answer, std::ostream* out) { *out << answer.what; }

class DeathEndingTest : public RecoveryProgramTest, public testing::WithParamInterface<SaveAnswer> {};

TEST_P(DeathEndingTest, GoesOnFromJustBeforeTheFatalCommand) {
  const char* const deadly =
      "abrir puerta\natravesar puerta\nabrir puerta de metal\natravesar puerta de metal\n";
  const testing_support::Result ended = RunProgram({"--plain"}, kMenuStart + deadly + GetParam().key);
  ASSERT_NE(ended.output.find("Su entierro"), std::string::npos) << ended.output;
  EXPECT_EQ(ended.exit_code, GetParam().exit_code);
  EXPECT_EQ(Traces(),
            std::vector<std::string>{"abrir puerta\r\natravesar puerta\r\nabrir puerta de metal\r\n"});

  const testing_support::Result resumed = Continue("porciento\natravesar puerta de metal\n");
  const std::string played = AfterTheLookAround(resumed.output);
  EXPECT_EQ(played.rfind(kInTheCorridor, 0), 0u) << resumed.output;
  EXPECT_NE(played.find("Usted ha avanzado un 4%"), std::string::npos);
  // The metal door is still open, and still deadly.
  EXPECT_NE(played.find("No debió cruzar desprotegido."), std::string::npos) << played;
  // Played on to the same end, it is the one to continue again.
  EXPECT_EQ(Traces(), std::vector<std::string>{
                          "abrir puerta\r\natravesar puerta\r\nabrir puerta de metal\r\nporciento\r\n"});
}

INSTANTIATE_TEST_SUITE_P(NoSaveChosen, DeathEndingTest,
                         testing::Values(SaveAnswer{"N", "n\n", 0}, SaveAnswer{"Enter", "\n", 0},
                                         SaveAnswer{"the input ended", "", 1}));

TEST_F(RecoveryProgramTest, AFailedSaveKeepsTheGameAndAGoodOneEndsTheNeedForIt) {
  const char* const deadly =
      "abrir puerta\natravesar puerta\nabrir puerta de metal\natravesar puerta de metal\n";
  fs::create_directories(root / "play");
  testing_support::Result saved;
  {
    const testing_support::CurrentFolder playing(root / "play");
    // A folder where the trace would go: the save fails.
    fs::create_directories("TRAVEL.TRK");
    const testing_support::Result failed = RunProgram({"--plain"}, kMenuStart + deadly + "s\n");
    EXPECT_NE(failed.output.find("Error salvando fichero rastro."), std::string::npos) << failed.output;
    EXPECT_EQ(Traces().size(), 1u);
    fs::remove("TRAVEL.TRK");
    saved = Continue("atravesar puerta de metal\ns\n");
  }
  EXPECT_NE(saved.output.find("Salvando rastro hacia TRAVEL.TRK"), std::string::npos) << saved.output;
  EXPECT_TRUE(fs::exists(root / "play" / "TRAVEL.TRK"));
  EXPECT_EQ(Traces(), std::vector<std::string>{});
  EXPECT_EQ(Continue("").exit_code, 2);
}

TEST_F(RecoveryProgramTest, AWinClearsItAndThenThereIsNothingToContinue) {
  EXPECT_EQ(Continue("").exit_code, 2);
  std::string first_lines, other_lines;
  for (size_t i = 0; i < testing_support::kWinningTrace.size(); ++i) {
    (i < 10 ? first_lines : other_lines) += std::string(testing_support::kWinningTrace[i]) + "\n";
  }
  RunProgram({"--plain"}, kMenuStart + first_lines);
  EXPECT_EQ(Traces().size(), 1u);
  // The epilogue's pause, then no save.
  const testing_support::Result won = Continue(other_lines + "\n" + "n\n");
  EXPECT_NE(won.output.find("EPILOGO"), std::string::npos) << won.output;
  EXPECT_EQ(won.exit_code, 0);
  EXPECT_EQ(Traces(), std::vector<std::string>{});
  EXPECT_EQ(Continue("").exit_code, 2);
}

// The notice names the command line that goes on in the edition played.
TEST_F(RecoveryProgramTest, TheNoticeNamesTheCommandLineOfTheEditionPlayed) {
  struct Case {
    std::vector<std::string> arguments;
    std::string how;
  };
  const Case cases[] = {{{"--plain"}, " morvandia --continue\n"},
                        {{"--plain", "--lang=en"}, " morvandia --lang=en --continue\n"}};
  for (const Case& c : cases) {
    const testing_support::Result ended = RunProgram(c.arguments, kMenuStart + "abrir puerta\nterminar\nn\n");
    ASSERT_GE(ended.errors.size(), c.how.size());
    EXPECT_EQ(ended.errors.substr(ended.errors.size() - c.how.size()), c.how) << ended.errors;
  }
}

// Nothing of the edition is kept with a game: it goes on in the one chosen
// now, where an English command is understood in the English edition alone.
TEST_F(RecoveryProgramTest, AGameGoesOnInTheEditionChosenNow) {
  RunProgram({"--plain", "--lang=en"}, kMenuStart + "open door\n");
  struct Case {
    std::vector<std::string> arguments;
    bool understood;
  };
  const Case cases[] = {
      {{"--plain", "--continue"}, false},
      {{"--plain", "--lang=en", "--continue"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const testing_support::Result resumed = RunProgram(c.arguments, "LOOK\n");
    const std::string answer = testing_support::AnswerTo(resumed.output, "LOOK");
    ASSERT_NE(answer, "") << resumed.output;
    EXPECT_EQ(answer != "No le comprendo." && answer != "I do not understand you.", c.understood) << answer;
  }
}

TEST_F(RecoveryProgramTest, ContinueNamesNoTrace) {
  EXPECT_EQ(RunProgram({"--continue", "pasillo.trk"}, "").exit_code, 2);
  EXPECT_EQ(RunProgram({"--continue", "--", "/I"}, "").exit_code, 2);
}

TEST_F(RecoveryProgramTest, GamesAtOnceKeepTheirOwnAndTheOneThatEndedLastGoesOn) {
  // One game ends; another, started later, is still running.
  RunProgram({"--plain"}, kMenuStart + "abrir puerta\n");
  const std::string trace = WriteTrace("pasillo.trk", "abrir puerta\r\natravesar puerta\r\n");
  PtyTerminal running(80, 25);
  running.Start({testing_support::ProgramBinary(), trace}, Environment());
  ASSERT_TRUE(WaitForTraces(running, [&] { return Traces().size() == 2; })) << running.Text();

  // The running game's is newer, but it is not to be taken.
  testing_support::Result resumed = Continue("porciento\n");
  EXPECT_NE(resumed.output.find("Usted se encuentra en una habitación para huéspedes."), std::string::npos)
      << resumed.output;
  EXPECT_EQ(Traces().size(), 2u);

  running.Signal(SIGHUP);
  EXPECT_EQ(running.WaitForExit(), 1);
  resumed = Continue("");
  EXPECT_EQ(AfterTheLookAround(resumed.output).rfind(kInTheCorridor, 0), 0u) << resumed.output;
}

// A game killed (a page reloaded) and one played after it to its end: the
// later one is gone on with, though the killed one's trace carries a later
// time (a browser's storage restores and rounds them).
TEST_F(RecoveryProgramTest, TheGameThatEndedLastIsToldByOrderNotByTime) {
  {
    testing_support::RunningProgram killed({"--plain"}, {});
    killed.Write(kMenuStart + "abrir puerta\n");
    ASSERT_TRUE(killed.WaitUntil([&] { return HoldsTrace("abrir puerta\r\n"); }));
    killed.Signal(SIGKILL);
  }
  for (const auto& entry : fs::directory_iterator(Folder())) {
    fs::last_write_time(entry.path(), fs::file_time_type::clock::now() + std::chrono::hours(1));
  }
  RunProgram({"--plain"}, kMenuStart + "abrir puerta\natravesar puerta\nterminar\nn\n");
  EXPECT_EQ(Traces().size(), 2u);
  const testing_support::Result resumed = Continue("");
  EXPECT_EQ(AfterTheLookAround(resumed.output).rfind(kInTheCorridor, 0), 0u) << resumed.output;
}

// A run killed while it wrote (the recovery trace, or a save in the
// player's folder) left its temporary file; the next run that writes there
// removes it, but not the one a writer still running holds.
TEST_F(RecoveryProgramTest, LeftoversOfKilledWritersAreRemovedByTheNextWriterThere) {
  const fs::path play = root / "play";
  fs::create_directories(play);
  fs::create_directories(Folder());
  std::vector<int> held;
  for (const fs::path& folder : {play, Folder()}) {
    for (const char* name : {".morvandia-Dead01", ".morvandia-Live01"}) {
      std::ofstream(folder / name, std::ios::binary) << "abrir puerta\r\n";
    }
    held.push_back(open((folder / ".morvandia-Live01").c_str(), O_RDONLY));
    ASSERT_EQ(flock(held.back(), LOCK_EX), 0);
  }
  {
    const testing_support::CurrentFolder playing(play);
    RunProgram({"--plain"}, kMenuStart + "abrir puerta\nterminar\ns\n");
  }
  for (const fs::path& folder : {play, Folder()}) {
    EXPECT_FALSE(fs::exists(folder / ".morvandia-Dead01")) << folder;
    EXPECT_TRUE(fs::exists(folder / ".morvandia-Live01")) << folder;
  }
  EXPECT_TRUE(fs::exists(play / "TRAVEL.TRK"));
  for (int fd : held) close(fd);
}

// The name of the game's trace shows in its lock file before the first
// write; a link planted there, or a dangling one at another game's lock
// file, never has the program write or make the file it points at.
TEST_F(RecoveryProgramTest, ALinkPlantedInTheStateFolderNeverHarmsItsTarget) {
  const fs::path notes = root / "notas.txt";
  std::ofstream(notes) << "mis notas\n";
  chmod(notes.c_str(), 0600);
  fs::create_directories(Folder());
  fs::create_symlink(root / "nada", Folder() / "partida-1-1.lock");
  testing_support::RunningProgram game({"--plain"}, {});
  fs::path own;
  ASSERT_TRUE(game.WaitUntil([&] {
    for (const auto& entry : fs::directory_iterator(Folder())) {
      if (entry.path().extension() == ".lock" && !entry.is_symlink()) own = entry.path();
    }
    return !own.empty();
  }));
  fs::create_symlink(notes, fs::path(own).replace_extension(".trk"));
  game.Write(kMenuStart + "abrir puerta\n");
  const testing_support::Result ended = game.Finish();
  EXPECT_NE(ended.errors.find(kNotice), std::string::npos) << ended.errors;
  EXPECT_EQ(testing_support::FileContents(notes), "mis notas\n");
  EXPECT_FALSE(fs::exists(root / "nada"));
  EXPECT_EQ(Traces(), std::vector<std::string>{"abrir puerta\r\n"});
}

TEST_F(RecoveryProgramTest, AStateFolderOthersMayWriteInIsRefusedAndTheGameIsPlayed) {
  fs::create_directories(Folder());
  fs::permissions(Folder(), fs::perms::all);
  const testing_support::Result played = RunProgram({"--plain"}, kMenuStart + "abrir puerta\nporciento\n");
  EXPECT_NE(played.output.find("Usted ha avanzado un 2%"), std::string::npos) << played.output;
  EXPECT_EQ(played.exit_code, 1);
  EXPECT_NE(played.errors.find("morvandia: la partida no se guarda para continuarla: " + Folder().string() +
                               ": otros usuarios pueden escribir en esta carpeta"),
            std::string::npos)
      << played.errors;
  EXPECT_EQ(testing_support::EntryNames(Folder()), std::vector<std::string>{});
  EXPECT_EQ(Continue("").exit_code, 2);
}

// A replay that takes a command back and adds another leaves a history as
// long as before but other than it: the trace holds the one the world has.
TEST_F(RecoveryProgramTest, AHistoryAsLongAsBeforeButChangedIsKept) {
  const std::string trace = WriteTrace("otra.trk", "deshacer\r\nporciento\r\n");
  RunProgram({"--plain"}, kMenuStart + "abrir puerta\natravesar puerta\nejecutar\n" + trace + "\n");
  EXPECT_EQ(Traces(), std::vector<std::string>{"abrir puerta\r\nporciento\r\n"});
  const testing_support::Result resumed = Continue("");
  EXPECT_NE(resumed.output.find("Usted se encuentra en una habitación para huéspedes."), std::string::npos)
      << resumed.output;
}

// The disk fills up midway (files may not grow past 40 bytes): the trace
// keeps the game's first commands, the notice says how many of the last
// ones going on with it leaves out, and it is gone on with.
TEST_F(RecoveryProgramTest, OnAFullDiskTheNoticeSaysWhatContinuingResumes) {
  testing_support::RunningProgram game = [] {
    const testing_support::FullDisk full(40);
    return testing_support::RunningProgram({"--plain"}, {});
  }();
  game.Write(kMenuStart + "abrir puerta\natravesar puerta\nporciento\nporciento\n");
  const testing_support::Result ended = game.Finish();
  EXPECT_EQ(ended.exit_code, 1);
  EXPECT_NE(ended.errors.find("morvandia: no se pudo guardar el final de la partida. Para seguirla sin sus 2 "
                              "últimas órdenes: morvandia --continue"),
            std::string::npos)
      << ended.errors;
  EXPECT_EQ(Traces(), std::vector<std::string>{"abrir puerta\r\natravesar puerta\r\n"});
  const testing_support::Result resumed = Continue("");
  EXPECT_EQ(AfterTheLookAround(resumed.output).rfind(kInTheCorridor, 0), 0u) << resumed.output;
}

}  // namespace
