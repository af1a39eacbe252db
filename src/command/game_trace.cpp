// SPDX-License-Identifier: GPL-2.0-or-later
// The game's side of trace files: the commands "SALVAR" and "EJECUTAR",
// the save at the end of a game and the replay at start-up.
#include <memory>
#include <utility>

#include "command/command_texts.h"
#include "command/game.h"
#include "command/trace_file.h"
#include "console/screen_window.h"
#include "platform/machine.h"

namespace command {

bool Game::SaveTrace(const std::string& file_name) {
  if (file_name.empty()) return false;
  if (log_->Count() == 0) {
    Say(Text(CommandText::NothingToSave));
    return false;
  }
  if (!SaveLines(file_name, *log_, never_saved_over_)) {
    Say(Text(CommandText::TraceNotSaved));
    return false;
  }
  return true;
}

void Game::ReplayTrace(const std::string& file_name) {
  next_replay_ = file_name;
  // A hand-written trace may hold an "EJECUTAR" line: the replay in force
  // goes on with it.
  if (!replaying_) ReplayNamedTraces();
}

void Game::ReplayLines(std::vector<std::string> lines) {
  InstallLog(std::make_unique<console::CommandLog>(std::move(lines)));
  ExecuteLog();
  ReplayNamedTraces();
}

void Game::ReplayNamedTraces() {
  // Each trace replaces the log of the one that named it, which it ends,
  // and is replayed by this same loop; so nested replays, however deep,
  // never grow the stack, and no entry is ever read past the end of the
  // log in force.
  while (!next_replay_.empty()) {
    const std::string name = std::exchange(next_replay_, {});
    InstallLog(std::make_unique<console::CommandLog>());
    if (!LoadLines(name, *log_)) {
      world::OutputEnabled = true;
      Say(Text(CommandText::TraceNotFound));
      return;
    }
    ExecuteLog();
  }
}

void Game::InstallLog(std::unique_ptr<console::CommandLog> log) {
  log_ = std::move(log);
  console::Window->SetHistory(log_.get());
  for (HistoryEntry& entry : history_) entry.log_index = kNotInLog;
}

void Game::ExecuteLog() {
  replaying_ = true;
  for (replay_index_ = 0; replay_index_ < log_->Count(); ++replay_index_) {
    platform::ReplayProgress(static_cast<uint64_t>(replay_index_), static_cast<uint64_t>(log_->Count()));
    const std::string line = log_->At(replay_index_);
    Say(platform::Cp437Text());
    Say(platform::Cp437Text::FromCp437(console::kPrompt + line));
    if (CarryOut(line) || !next_replay_.empty()) break;
  }
  replaying_ = false;
}

}  // namespace command
