// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/recovery.h"

#include <optional>
#include <string>

#include "platform/text_table.h"
#include "shell/shell_texts.h"

namespace shell {

// Opens the trace that keeps a game for later and, once the run is over, words what the user is
// told about it. When OpenRecovery gives null, its problem text is what RecoveryNotice reports.
std::unique_ptr<command::RecoveryTrace> OpenRecovery(bool resume, std::string& problem,
                                                     posix::NameLocks& locks) {
  std::string error;
  std::unique_ptr<command::RecoveryTrace> recovery =
      command::RecoveryTrace::Open(command::RecoveryFolder(), error, locks);
  if (!recovery) {
    problem =
        platform::FillIn(Utf8Text(resume ? ShellText::NoGameToContinue : ShellText::GameNotKept), {error});
    return nullptr;
  }
  if (resume && !recovery->ClaimLastEnded()) {
    problem = Utf8Text(ShellText::NoUnfinishedGame);
    return nullptr;
  }
  return recovery;
}

std::string RecoveryNotice(const command::RecoveryTrace* recovery, const std::string& problem,
                           const std::string& how_to_continue) {
  if (!recovery) return "morvandia: " + problem;
  // Tested before OwnTraceKept, so that after a failed write the user hears what is missing and
  // not the plain line on how to continue.
  if (recovery->WriteFailed()) {
    if (!recovery->AnyTraceKept()) {
      return "morvandia: " + platform::FillIn(Utf8Text(ShellText::GameUnwritten), {recovery->Path()});
    }
    // An older copy of the game waits: what going on with it leaves out.
    std::string how = Utf8Text(ShellText::AsLastKept);
    // With 3 commands missing, {1} becomes "without its last 3 commands"; with no count to give,
    // it stays "as it was last kept".
    if (const std::optional<size_t> behind = recovery->CommandsNotKept()) {
      how = *behind == 1
                ? Utf8Text(ShellText::WithoutLastCommand)
                : platform::FillIn(Utf8Text(ShellText::WithoutLastCommands), {std::to_string(*behind)});
    }
    return "morvandia: " + platform::FillIn(Utf8Text(ShellText::GameEndUnwritten), {how, how_to_continue});
  }
  if (recovery->OwnTraceKept())
    return platform::FillIn(Utf8Text(ShellText::HowToContinue), {how_to_continue});
  return {};
}

}  // namespace shell
