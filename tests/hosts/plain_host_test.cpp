// SPDX-License-Identifier: GPL-2.0-or-later
// The plain host as scripts and screen readers use it: the real program,
// fed through a pipe, its transcript read from another.
#include "hosts/plain/plain_host.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "piped_program.h"
#include "temporary_folder.h"

namespace {

using testing_support::Result;
using testing_support::RunProgram;

TEST(PlainHostTest, APipedSessionGivesTheTranscriptLineForLine) {
  // The first line feed is Enter at the menu, which chooses "Comenzar".
  Result result = RunProgram({"--plain"}, "\nhola\nñandú\x1b[A\nTERMINAR\r\nn");
  EXPECT_EQ(result.exit_code, 0);
  // The title and the menu come first; the game window's lines after them.
  const std::string opening = "  Terminar\nInicializando la morvandia...\n\n";
  const size_t start = result.output.find(opening);
  ASSERT_NE(start, std::string::npos) << result.output;
  const std::string game = result.output.substr(start + opening.size());
  // The greeting depends on the hour; everything else is fixed.
  const std::string greeting_line = game.substr(0, game.find('\n'));
  EXPECT_TRUE(greeting_line == "Buenos días." || greeting_line == "Buenas tardes." ||
              greeting_line == "Buenas noches.")
      << greeting_line;
  EXPECT_EQ(game, greeting_line +
                      "\n"
                      "\n"
                      "¿Qué desea hacer?\n"
                      "► hola\n"
                      "No le comprendo.\n"
                      "\n"
                      "¿Qué desea hacer?\n"
                      "► ñandú\n"
                      "No le comprendo.\n"
                      "\n"
                      "¿Qué desea hacer?\n"
                      "► TERMINAR\n"
                      "Lamento informarle que usted está muerto.\n"
                      "Su entierro se efectuará el próximo domingo a las 3:00 am. Está invitado.\n"
                      "\n"
                      "¿Desea salvar su rastro (S/N)?\n");
}

TEST(PlainHostTest, EndOfInputEndsTheProgramAtOnceWithOne) {
  Result result = RunProgram({"--plain"}, "\nmirar\n");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.output.substr(result.output.size() - 24), "¿Qué desea hacer?\n► ");
}

TEST(PlainHostTest, UnknownOptionsAreRefusedWithTheUsage) {
  Result result = RunProgram({"--no-such-option"}, "");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(RunProgram({"--version"}, "").output.rfind("morvandia ", 0), 0u);
}

TEST(PlainHostTest, PipedWithoutPlainTheProgramRefusesToStartAsForAnyHostItCannotOpen) {
  EXPECT_EQ(RunProgram({}, "\n").exit_code, 2);
}

// Ctrl+C, and a request to end from outside, are Ctrl+Break.
TEST(PlainHostTest, CtrlCSaysTheBreakAsALineAndEndsWithOne) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    testing_support::RunningProgram program({"--plain"}, {});
    program.Write("\n");
    ASSERT_TRUE(program.WaitForOutput("¿Qué desea hacer?\n► ")) << strsignal(signal);
    program.Signal(signal);
    const testing_support::RunningProgram::Ended ended = program.Finish();
    EXPECT_EQ(ended.exit_code, 1) << strsignal(signal);
    const std::string said = "► \nCtrl+Break presionado. Use \"Terminar\" para una salida más elegante.\n";
    ASSERT_GE(ended.output.size(), said.size());
    EXPECT_EQ(ended.output.substr(ended.output.size() - said.size()), said) << strsignal(signal);
  }
}

TEST(PlainHostTest, ATranscriptThatCouldNotBeWrittenEndsTheProgramWithTwo) {
  // A session that ends cleanly but whose lines the full device refused.
  EXPECT_EQ(RunProgram({"--plain", "--transcript=/dev/full"}, "\nTERMINAR\nn").exit_code, 2);
}

// A standard output that cannot be written ends the program as a transcript
// that cannot be written does.
TEST(PlainHostTest, AFailedWriteToStandardOutputEndsWithTwoAndAMessage) {
  using testing_support::RunningProgram;
  struct Case {
    std::vector<std::string> arguments;
    RunningProgram::Output output;
  };
  const Case cases[] = {
      {{"--plain"}, RunningProgram::Output::Full},
      {{"--plain"}, RunningProgram::Output::Closed},
      {{"--plain", "--transcript=/dev/null"}, RunningProgram::Output::Closed},
      {{"--plain"}, RunningProgram::Output::ReaderGone},
      {{"--help"}, RunningProgram::Output::Full},
      {{"--help"}, RunningProgram::Output::Closed},
      {{"--help"}, RunningProgram::Output::ReaderGone},
      {{"--version"}, RunningProgram::Output::Full},
      {{"--version"}, RunningProgram::Output::ReaderGone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front() + (c.output == RunningProgram::Output::Full     ? " >/dev/full"
                                        : c.output == RunningProgram::Output::Closed ? " >&-"
                                                                                     : " | (gone)"));
    RunningProgram program(c.arguments, {}, c.output);
    program.Write("\nTERMINAR\nn");
    const RunningProgram::Ended ended = program.Finish();
    EXPECT_EQ(ended.exit_code, 2);
    EXPECT_NE(ended.errors.find("morvandia: no se pudo escribir en la salida estándar\n"), std::string::npos)
        << ended.errors;
  }
}

// An output that fails mid-game ends the game at the next read, however
// much input is still coming (`yes | morvandia --plain | head`), and a
// reader that goes ends it at once, input or none: with two and the
// message, the game kept to continue, no lock left.
TEST(PlainHostTest, AnOutputLostMidGameEndsTheGameAtOnceWithTwoAndKeepsIt) {
  using testing_support::RunningProgram;
  std::string lines;
  for (int i = 0; i < 1000; ++i) lines += "mirar\n";
  struct Case {
    const char* what;
    RunningProgram::Output output;
    std::string more_input;
    const char* kept;  // the recovery trace left; empty: none
  };
  const Case cases[] = {
      {"the reader goes, more input comes", RunningProgram::Output::Piped, lines, "abrir puerta\r\n"},
      {"the reader goes, no more input", RunningProgram::Output::Piped, "", "abrir puerta\r\n"},
      // The title already fails: the menu's read ends the program.
      {"a full device, more input comes", RunningProgram::Output::Full, lines, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testing_support::TemporaryFolder state("plain-state");
    RunningProgram program({"--plain"}, {"XDG_STATE_HOME=" + state.string()}, c.output);
    program.Write("\nabrir puerta\n");
    if (c.output == RunningProgram::Output::Piped) {
      ASSERT_TRUE(program.WaitForOutput("Ok.\n\n¿Qué desea hacer?\n► "));
      program.CloseOutput();
    }
    program.Offer(c.more_input);
    const RunningProgram::Ended ended = program.Finish(false);
    EXPECT_EQ(ended.exit_code, 2);
    EXPECT_NE(ended.errors.find("morvandia: no se pudo escribir en la salida estándar\n"), std::string::npos)
        << ended.errors;
    const bool notice =
        ended.errors.find("Para seguir con esta partida: morvandia --continue\n") != std::string::npos;
    EXPECT_EQ(notice, *c.kept != 0) << ended.errors;
    const std::vector<std::string> files = testing_support::EntryNames(state / "morvandia");
    if (*c.kept) {
      // The trace, and beside it its lock file, which holds the game's place
      // in the order of endings and is no longer held.
      ASSERT_EQ(files.size(), 2u);
      EXPECT_TRUE(files[0].ends_with(".lock")) << files[0];
      EXPECT_TRUE(files[1].ends_with(".trk")) << files[1];
      EXPECT_EQ(testing_support::FileContents(state / "morvandia" / files[1]), c.kept);
      const int lock = open((state / "morvandia" / files[0]).c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(lock, 0);
      EXPECT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0) << "the lock is still held";
      close(lock);
    } else {
      EXPECT_EQ(files, std::vector<std::string>{});
    }
  }
}

// The keys that the plain host makes of its input, to its end.
std::vector<platform::Key> KeysOf(const std::string& input) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  EXPECT_EQ(write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(fds[1]);
  std::vector<platform::Key> keys;
  {
    hosts::PlainHost host(fds[0], stdout, {});
    for (platform::KeyEvent event = host.ReadKey(); event.kind == platform::KeyEvent::Kind::Key;
         event = host.ReadKey()) {
      keys.push_back(event.key);
    }
  }
  close(fds[0]);
  return keys;
}

TEST(PlainHostTest, LinesOfInputBecomeKeys) {
  const platform::Key enter = platform::CharKey(platform::kKeyEnter);
  const platform::Key esc = platform::CharKey(platform::kKeyEscape);
  struct Case {
    std::string input;
    std::vector<platform::Key> keys;
  };
  const Case cases[] = {
      {"P\n", {platform::CharKey('P'), enter}},
      {"\r\n\r", {enter, enter}},
      {"\x1b[B\n", {platform::ExtendedKey(platform::kScanDown), enter}},
      {"\x1b[6~", {platform::ExtendedKey(platform::kScanPageDown)}},
      // The other forms of terminals' sequences.
      {"\x1bOH\x1b[1~\x1b[7~", std::vector(3, platform::ExtendedKey(platform::kScanHome))},
      {"\x1bOF\x1b[4~\x1b[8~", std::vector(3, platform::ExtendedKey(platform::kScanEnd))},
      {"\x1bOA\x1b[", {platform::ExtendedKey(platform::kScanUp), esc, platform::CharKey('[')}},
      // An Esc that ends its line is the Esc key alone.
      {"\x1b\n\n", {esc, enter}},
      {"\x1b\r\n", {esc}},
      {"\x1b", {esc}},
      {"\x1bx", {esc, platform::CharKey('x')}},
      {"\x1b[Z", {esc, platform::CharKey('['), platform::CharKey('Z')}},
      {"ñ", {platform::CharKey(0xA4)}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeysOf(c.input), c.keys) << c.input;
}

// A pause's key takes the rest of its line; the menu's and the pager's reads
// that follow take a line key by key again.
TEST(PlainHostTest, AKeyAwaitedByAPauseTakesItsWholeLineAndTheLineIsSaid) {
  const platform::Key p = platform::CharKey('P');
  struct Case {
    std::string input;
    platform::Key paused_key;
  };
  const Case cases[] = {
      {"xyz\nP", platform::CharKey('x')},
      {"x\r\nP", platform::CharKey('x')},
      {"\nP", platform::CharKey(platform::kKeyEnter)},
      {"\x1b\nP", platform::CharKey(platform::kKeyEscape)},
      {"\x1b[A more\nP", platform::ExtendedKey(platform::kScanUp)},
  };
  for (const Case& c : cases) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], c.input.data(), c.input.size()), static_cast<ssize_t>(c.input.size()));
    close(fds[1]);
    char* said = nullptr;
    size_t said_size = 0;
    std::FILE* output = open_memstream(&said, &said_size);
    {
      hosts::PlainHost host(fds[0], output, {"(Pulse una tecla para seguir.)"});
      host.Awaiting(platform::AwaitedOf(platform::Awaited::Kind::Key));
      EXPECT_EQ(host.ReadKey().key, c.paused_key) << c.input;
      EXPECT_EQ(host.ReadKey().key, p) << c.input;
      EXPECT_EQ(host.ReadKey().kind, platform::KeyEvent::Kind::EndOfInput) << c.input;
    }
    std::fclose(output);
    EXPECT_EQ(std::string(said, said_size), "(Pulse una tecla para seguir.)\n");
    std::free(said);
    close(fds[0]);
  }
}

}  // namespace
