// SPDX-License-Identifier: GPL-2.0-or-later
// The game's side of trace files: the commands "SALVAR" and "EJECUTAR",
// the save at the end of a game and the replay at start-up.
#include <utility>

#include "command/game.h"
#include "command/trace_file.h"
#include "console/screen_window.h"

namespace command {

void Game::SaveTrace(const std::string& file_name) {
  if (file_name.empty()) return;
  if (log_->Count() == 0) {
    Say("No hay nada que salvar.");
  } else if (!SaveLines(file_name, *log_, kept_file_)) {
    Say("Error salvando fichero rastro.");
  }
}

void Game::ReplayTrace(const std::string& file_name) {
  next_replay_ = file_name;
  // A hand-written trace may hold an "EJECUTAR" line. Its trace replaces
  // this one's log and is replayed by this same loop, which ends the replay
  // that named it; so nested replays, however deep, never grow the stack,
  // and no entry is ever read past the end of the log in force.
  if (replaying_) return;
  while (!next_replay_.empty()) {
    const std::string name = std::exchange(next_replay_, {});
    log_ = std::make_unique<console::CommandLog>();
    console::Window->SetHistory(log_.get());
    if (!LoadLines(name, *log_)) {
      world::OutputEnabled = true;
      Say("Fichero rastro no encontrado.");
      return;
    }
    replaying_ = true;
    for (int i = 0; i < log_->Count(); ++i) {
      line_ = log_->At(i);
      Say("");
      Say(console::kPrompt + line_);
      PrepareCommand();
      Execute();
      if (Won() || Finished() || !next_replay_.empty()) break;
    }
    replaying_ = false;
  }
}

}  // namespace command
