// SPDX-License-Identifier: GPL-2.0-or-later
// Ctrl+C, or a request to end from outside, during a silent replay of a
// trace of millions of commands: the real program ends at once, as anywhere.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "piped_program.h"
#include "temporary_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

TEST(ReplayBreakProgramTest, ASignalDuringASilentReplayEndsTheProgramAtOnce) {
  const testing_support::TemporaryFolder root("replay-break");
  const std::string trace = (root / "larga.trk").string();
  {
    std::ofstream out(trace, std::ios::binary);
    // Seconds of replay: far longer than it takes to hear a break.
    for (int i = 0; i < 2'000'000; ++i) out << "tomar piedra\r\n";
  }
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    testing_support::RunningProgram program({"--plain", trace, "/I"},
                                            {"XDG_STATE_HOME=" + (root / "state").string()});
    ASSERT_TRUE(program.WaitForOutput("Ejecutando el rastro...\n"));
    // Past the reading of the trace, into its replay.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const Clock::time_point sent = Clock::now();
    program.Signal(signal);
    const testing_support::RunningProgram::Ended ended = program.Finish();
    // A bound that only a replay deaf to the break reaches.
    EXPECT_LT(Clock::now() - sent, std::chrono::seconds(3));
    EXPECT_EQ(ended.exit_code, 1);
    const std::string said = "\nCtrl+Break presionado. Use \"Terminar\" para una salida más elegante.\n";
    ASSERT_GE(ended.output.size(), said.size());
    EXPECT_EQ(ended.output.substr(ended.output.size() - said.size()), said);
  }
}

}  // namespace
