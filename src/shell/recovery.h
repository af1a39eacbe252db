// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <memory>
#include <string>

#include "command/recovery_trace.h"

namespace shell {

// This run's recovery trace in the user's state folder, its claims held
// through `locks`; with `resume`, it has claimed the game to go on with.
// Nothing when there is no folder to keep it in, or, with `resume`, no game
// to go on with; `problem` says which.
std::unique_ptr<command::RecoveryTrace> OpenRecovery(bool resume, std::string& problem,
                                                     posix::NameLocks& locks = posix::SystemLocks());

// The line for standard error once the terminal is back: how to go on with
// the game this run leaves (`how_to_continue`: the command, or the page's
// button), with what an older copy of it that a failed write left lacks,
// or why it could not be kept; empty for none.
std::string RecoveryNotice(const command::RecoveryTrace* recovery, const std::string& problem,
                           const std::string& how_to_continue);

}  // namespace shell
