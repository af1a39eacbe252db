// SPDX-License-Identifier: GPL-2.0-or-later
// The real program in the window host, on SDL's dummy video driver, asked
// for by name.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "piped_program.h"
#include "temporary_folder.h"

namespace {

using testing_support::RunningProgram;

// Every signal that asks the program to end is Ctrl+Break, as in the
// terminal: exit code 1.
TEST(WindowProgramTest, AnInterruptATerminationAndAHangUpEndTheGameWithOne) {
  const testing_support::TemporaryFolder folder("morvandia-window-end");
  const std::string screenshot = (folder / "shot.png").string();
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    std::filesystem::remove(screenshot);
    // A trace named on the command line skips the title; the screenshot is
    // written when the program first waits for a key, at the prompt.
    RunningProgram program({"--window", "--mute", "--screenshot", screenshot, "/nonexistent/X.TRK"},
                           {"SDL_VIDEODRIVER=dummy"});
    ASSERT_TRUE(program.WaitUntil([&] { return std::filesystem::exists(screenshot); }));
    program.Signal(signal_number);
    EXPECT_EQ(program.Finish().exit_code, 1);
  }
}

// Without a display SDL falls back to a driver that shows nothing; the game
// would run unseen until killed. It is refused as a window that cannot open.
TEST(WindowProgramTest, WithoutADisplayTheWindowIsRefusedWithTwo) {
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  const Case cases[] = {
      {{"--window", "--mute"}, "morvandia: no se puede abrir la ventana: no hay pantalla donde mostrarla\n"},
      {{"--window", "--mute", "--lang=en"},
       "morvandia: cannot open the window: there is no display to show it on\n"},
  };
  for (const Case& c : cases) {
    RunningProgram program(c.arguments, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    const RunningProgram::Ended ended = program.Finish();
    EXPECT_EQ(ended.exit_code, 2);
    EXPECT_NE(ended.errors.find(c.error), std::string::npos) << ended.errors;
  }
}

}  // namespace
