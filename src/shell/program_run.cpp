// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/program_run.h"

#include <new>

#include "platform/machine.h"
#include "platform/program_exit.h"

namespace shell {

ProgramEnd RunProgram(platform::Host& host, const GameParameters& parameters,
                      const std::vector<console::WindowObserver*>& observers,
                      const std::vector<console::ScreenObserver*>& screen_observers,
                      const std::optional<platform::FileId>& transcript, command::RecoveryTrace* recovery) {
  ProgramEnd end;
  platform::PowerOn machine(host);
  try {
    end.exit_code = RunMorvandia(parameters, observers, screen_observers, transcript, recovery);
  } catch (const platform::ProgramExit& early) {
    end.exit_code = early.exit_code;
    end.message = early.message;
  } catch (const std::bad_alloc&) {
    const platform::ProgramExit exit = platform::RunTimeErrorExit(platform::kErrorOutOfMemory);
    end.exit_code = exit.exit_code;
    end.message = exit.message;
  } catch (...) {
    end.failure = std::current_exception();
  }
  platform::PresentScreen();
  return end;
}

}  // namespace shell
