// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/program_run.h"

#include <new>

#include "platform/machine.h"

namespace shell {

// Runs the game on a powered-up machine and turns each way out of it, a normal return, an early
// ProgramExit, exhausted memory or an unexpected exception, into one ProgramEnd.
ProgramEnd RunProgram(platform::Host& host, const GameParameters& parameters,
                      const std::vector<console::WindowObserver*>& observers,
                      const std::vector<console::ScreenObserver*>& screen_observers,
                      const std::optional<posix::FileId>& transcript, command::RecoveryTrace* recovery) {
  ProgramEnd end;
  platform::PowerOn machine(host);
  try {
    end.exit.exit_code = RunMorvandia(parameters, observers, screen_observers, transcript, recovery);
  } catch (const platform::ProgramExit& early) {
    end.exit = early;
  } catch (const std::bad_alloc&) {
    end.exit = platform::RunTimeErrorExit(platform::kErrorOutOfMemory);
  } catch (...) {
    end.failure = std::current_exception();
  }
  // Stands after the try so that a caught exception still leaves its last screen shown, and before
  // the return, while the machine is still powered.
  platform::PresentScreen();
  return end;
}

}  // namespace shell
