// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "command/recovery_trace.h"
#include "console/screen_observer.h"
#include "console/window_observer.h"
#include "posix/file_identity.h"

namespace shell {

// The game's own two parameters: a trace to replay, and whether silently.
struct GameParameters {
  std::string trace_file;  // code page 437; empty: none
  std::string switches;    // "/I" in any case: a silent replay
};

inline constexpr uint64_t kRequiredMemoryBytes = 90000;

// The program from start-up to shutdown, on the machine powered on by the
// caller. Returns the exit code of a normal end; other ends (the menu's
// "Terminar", Ctrl+Break, closed input) leave by platform::ProgramExit.
// The observers are told every line the game window writes and reads; the
// screen observers what the title, the menu and the help pages show. No
// save replaces `transcript`, the file the program writes its transcript to.
// With a recovery trace the world's history is kept in it after every
// command; when it holds a claimed game, the program goes on with that.
int RunMorvandia(const GameParameters& parameters, const std::vector<console::WindowObserver*>& observers,
                 const std::vector<console::ScreenObserver*>& screen_observers,
                 const std::optional<posix::FileId>& transcript = std::nullopt,
                 command::RecoveryTrace* recovery = nullptr);

}  // namespace shell
