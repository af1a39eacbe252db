// SPDX-License-Identifier: GPL-2.0-or-later
// Taking commands back: the world's own history, and "DESHACER", which
// replays it on a world made afresh. The game draws no random numbers, so
// the replay makes exactly the world the history made.
#include <algorithm>

#include "command/command_texts.h"
#include "command/game.h"
#include "platform/machine.h"

namespace command {

void Game::Undo() {
  auto taken = std::find_if(history_.rbegin(), history_.rend(),
                            [](const HistoryEntry& entry) { return !entry.progress_report; });
  if (taken == history_.rend() || !MakeFreshWorld()) {
    Say(Text(CommandText::NothingToUndo));
    return;
  }
  const size_t first = static_cast<size_t>(history_.rend() - taken) - 1;
  const auto undone = platform::Cp437Text::FromCp437(history_[first].line);
  // A trace being replayed keeps its lines, this "DESHACER" among them, as
  // they were loaded, so that it replays the same once saved again.
  if (!replaying_) {
    for (size_t i = history_.size(); i-- > first;) {
      if (history_[i].log_index != kNotInLog) log_->RemoveAt(history_[i].log_index);
    }
  }
  history_.resize(first);
  ++history_cuts_;
  ReplayHistory();
  // Looking around clears the window, so what was taken back is said after.
  player_->LookAround();
  Say(platform::FillIn(Text(CommandText::Undone), {undone}));
}

void Game::ReplayHistory() {
  rebuilding_ = true;
  {
    const world::OutOfSight hidden;
    for (size_t i = 0; i < history_.size(); ++i) {
      platform::ReplayProgress(i, history_.size());
      if (CarryOut(history_[i].line)) break;
    }
  }
  rebuilding_ = false;
}

size_t Game::ResumableCount() const {
  size_t count = history_.size();
  if (Finished() && last_command_remembered_ && count > 0) --count;
  return count;
}

HistoryLines Game::ResumableLines() const {
  return {ResumableCount(), [this](size_t index) -> const std::string& { return history_[index].line; },
          history_cuts_};
}

bool Game::LogHoldsHistory() const {
  if (static_cast<size_t>(log_->Count()) != history_.size()) return false;
  for (size_t i = 0; i < history_.size(); ++i) {
    if (log_->At(static_cast<int>(i)) != history_[i].line) return false;
  }
  return true;
}

}  // namespace command
