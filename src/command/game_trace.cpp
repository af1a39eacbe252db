// SPDX-License-Identifier: GPL-2.0-or-later
// The game's side of trace files: the commands "SALVAR" and "EJECUTAR",
// the save at the end of a game and the replay at start-up.
#include "command/game.h"
#include "command/trace_file.h"
#include "console/screen_window.h"

namespace command {

void Game::SaveTrace(const std::string& file_name) {
  if (file_name.empty()) return;
  if (log_->Count() == 0) {
    Say("No hay nada que salvar.");
  } else if (!SaveLines(file_name, *log_)) {
    Say("Error salvando fichero rastro.");
  }
}

void Game::ReplayTrace(const std::string& file_name) {
  if (file_name.empty()) return;
  log_ = std::make_unique<console::CommandLog>();
  const unsigned replaced = ++log_replacements_;
  console::Window->SetHistory(log_.get());
  if (!LoadLines(file_name, *log_)) {
    world::OutputEnabled = true;
    Say("Fichero rastro no encontrado.");
    return;
  }
  replaying_ = true;
  // A hand-written trace may hold an "EJECUTAR" line: its replay puts a new
  // log in place of this one and runs it whole, and this replay ends there,
  // so no entry is ever read past the end of the log in force.
  for (int i = 0; i < log_->Count(); ++i) {
    line_ = log_->At(i);
    Say("");
    Say(console::kPrompt + line_);
    PrepareCommand();
    Execute();
    if (Won() || Finished() || log_replacements_ != replaced) break;
  }
  replaying_ = false;
}

}  // namespace command
