// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/recovery.h"

#include <optional>
#include <string>

namespace shell {

std::unique_ptr<command::RecoveryTrace> OpenRecovery(bool resume, std::string& problem,
                                                     platform::NameLocks& locks) {
  std::string error;
  std::unique_ptr<command::RecoveryTrace> recovery =
      command::RecoveryTrace::Open(command::RecoveryFolder(), error, locks);
  if (!recovery) {
    problem = resume ? "no se puede continuar ninguna partida: " + error
                     : "la partida no se guarda para continuarla: " + error;
    return nullptr;
  }
  if (resume && !recovery->ClaimLastEnded()) {
    problem = "no hay ninguna partida sin terminar que continuar";
    return nullptr;
  }
  return recovery;
}

std::string RecoveryNotice(const command::RecoveryTrace* recovery, const std::string& problem,
                           const std::string& how_to_continue) {
  if (!recovery) return "morvandia: " + problem;
  if (recovery->WriteFailed()) {
    if (!recovery->SomethingKept()) {
      return "morvandia: no se pudo guardar la partida para continuarla en " + recovery->Path();
    }
    // An older copy of the game waits: what going on with it leaves out.
    std::string how = "como se guardó por última vez";
    if (const std::optional<size_t> behind = recovery->CommandsNotKept()) {
      how = *behind == 1 ? "sin su última orden" : "sin sus " + std::to_string(*behind) + " últimas órdenes";
    }
    return "morvandia: no se pudo guardar el final de la partida. Para seguirla " + how + ": " +
           how_to_continue;
  }
  if (recovery->Kept()) return "Para seguir con esta partida: " + how_to_continue;
  return {};
}

}  // namespace shell
