// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "console/screen_observer.h"
#include "console/screen_transcript.h"
#include "console/transcript.h"
#include "console/window_observer.h"
#include "platform/host.h"
#include "platform/program_exit.h"
#include "shell/morvandia.h"

namespace shell {

// How one run of the program ended.
struct ProgramEnd {
  // The exit code, and a message that, when not empty, is to be reported
  // as a run-time error is.
  platform::ProgramExit exit{0, {}};
  std::exception_ptr failure;  // an exception the program did not expect
};

// The game as lines of text on a stream: the game window's lines and the
// lines read, and what the title, the menu and the help pages show. The
// plain host's output (the page has its own lines: PageLines).
struct TextOutput {
  TextOutput(std::FILE* out, bool echo_input) : lines(out, echo_input), screens(out) {}
  console::Transcript lines;
  console::ScreenTranscript screens;
};

// Powers the emulated PC on over `host`, runs the program on it with the
// observers (and the transcript's file and the recovery trace, as
// RunMorvandia takes them), shows the last screen and powers the PC off
// again. Every end
// of the program comes back as its ProgramEnd; an unexpected exception is
// kept for the caller to rethrow once its host has put the real screen back.
ProgramEnd RunProgram(platform::Host& host, const GameParameters& parameters,
                      const std::vector<console::WindowObserver*>& observers,
                      const std::vector<console::ScreenObserver*>& screen_observers,
                      const std::optional<posix::FileId>& transcript = std::nullopt,
                      command::RecoveryTrace* recovery = nullptr);

}  // namespace shell
