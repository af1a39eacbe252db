// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/command_log.h"

#include <algorithm>

#include "platform/letter_case.h"
#include "platform/program_exit.h"

namespace console {

const std::string& CommandLog::At(int index) const {
  if (index < 0 || index >= Count()) platform::RunTimeError(platform::kErrorIndexRange);
  return entries_[static_cast<size_t>(index)];
}

void CommandLog::RemoveAt(int index) {
  At(index);  // the range check
  entries_.erase(entries_.begin() + index);
  // With three entries and 2 recalled, removing one moves the recall to 1; an emptied log gives 0,
  // not -1.
  if (recall_index_ >= Count()) recall_index_ = std::max(0, Count() - 1);
}

std::string CommandLog::SearchBackward(std::string_view prefix) {
  return Search(prefix, &CommandLog::PrevIndex);
}

std::string CommandLog::SearchForward(std::string_view prefix) {
  return Search(prefix, &CommandLog::NextIndex);
}

std::string CommandLog::Search(std::string_view prefix, int (CommandLog::*step)(int) const) {
  // With no entries a step gives index -1 backward or 0 forward, and At rejects both.
  if (entries_.empty()) return {};
  // From recall 0 among three entries, a backward search tries 2, 1, then 0.
  const int start = (this->*step)(recall_index_);
  int i = start;
  do {
    if (MatchesPrefix(At(i), prefix)) {
      // Set only on a match, so a failed search leaves the recall where it was.
      recall_index_ = i;
      return At(i);
    }
    i = (this->*step)(i);
  } while (i != start);
  return {};
}

bool CommandLog::MatchesPrefix(std::string_view entry, std::string_view prefix) {
  // Keeps entry[i] in range below; an empty prefix matches every entry.
  if (entry.size() < prefix.size()) return false;
  // Only a to z have capitals; accented letters compare exactly.
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (platform::CapitalLetter(entry[i]) != platform::CapitalLetter(prefix[i])) return false;
  }
  return true;
}

}  // namespace console
