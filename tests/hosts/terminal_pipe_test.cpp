// SPDX-License-Identifier: GPL-2.0-or-later
// The program on the terminal host meeting a trace that is a pipe with no
// one at its other end: the wait ends as every break does.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "program_binary.h"
#include "pty_terminal.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;

class TerminalPipeTest : public testing::Test {
 protected:
  TerminalPipeTest() {
    std::ofstream{empty};
    EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  }

  const testing_support::TemporaryFolder folder{"mvp"};
  std::string pipe = (folder / "pipe.trk").string();
  std::string empty = (folder / "empty.trk").string();
};

constexpr int kBreaks[] = {SIGINT, SIGTERM, SIGHUP};

// Time for the program to get from what the test saw to the wait for the
// pipe: a break before it would end the program at its next screen update,
// and the test would not see the wait.
void LetItReachTheWait() { std::this_thread::sleep_for(std::chrono::milliseconds(500)); }

TEST_F(TerminalPipeTest, ReplayingAPipeNoOneWritesWaitsOnlyUntilABreak) {
  for (int signal_number : kBreaks) {
    SCOPED_TRACE(signal_number);
    PtyTerminal terminal(80, 25);
    terminal.Start({testing_support::ProgramBinary(), pipe});
    ASSERT_TRUE(terminal.WaitForText("Inicializando la morvandia...")) << terminal.Text();
    LetItReachTheWait();
    terminal.Signal(signal_number);
    EXPECT_EQ(terminal.WaitForExit(), 1);
    EXPECT_FALSE(terminal.OnAlternateScreen());
  }
}

TEST_F(TerminalPipeTest, SavingToAPipeNoOneReadsWaitsOnlyUntilABreak) {
  for (int signal_number : kBreaks) {
    SCOPED_TRACE(signal_number);
    PtyTerminal terminal(80, 25);
    terminal.Start({testing_support::ProgramBinary(), empty});
    ASSERT_TRUE(terminal.WaitForText("¿Qué desea hacer?")) << terminal.Text();
    terminal.Type("ABRIR PUERTA\r");
    ASSERT_TRUE(terminal.WaitForText("Ok.")) << terminal.Text();
    terminal.Type("SALVAR\r");
    ASSERT_TRUE(terminal.WaitForText("¿Nombre del fichero rastro?")) << terminal.Text();
    terminal.Type(pipe + "\r");
    ASSERT_TRUE(terminal.WaitForText(pipe)) << terminal.Text();
    LetItReachTheWait();
    terminal.Signal(signal_number);
    EXPECT_EQ(terminal.WaitForExit(), 1);
    EXPECT_FALSE(terminal.OnAlternateScreen());
  }
}

}  // namespace
