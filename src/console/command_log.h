// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace console {

// The logged command lines of a game, oldest first: the trace, from which
// the line editor recalls earlier commands by their beginning. It is the
// player's saved game, so it grows without the limit of the world's lists.
class CommandLog {
 public:
  CommandLog() = default;
  // A log of these lines, taken as they are.
  explicit CommandLog(std::vector<std::string> entries) : entries_(std::move(entries)) {}

  int Count() const { return static_cast<int>(entries_.size()); }
  const std::string& At(int index) const;
  // Appending leaves the recall position where it was.
  void Append(std::string line) { entries_.push_back(std::move(line)); }
  // Takes an entry out (a command taken back); the recall position stays
  // on an entry while there is one.
  void RemoveAt(int index);

  // The neighbouring indexes, wrapping around at both ends.
  int PrevIndex(int index) const { return index - 1 < 0 ? Count() - 1 : index - 1; }
  int NextIndex(int index) const { return index + 1 > Count() - 1 ? 0 : index + 1; }

  // The nearest older (newer) entry that begins with the prefix, trying
  // every entry once and the one recalled last at the end; it becomes the
  // recalled entry. The empty text when none begins so.
  std::string SearchBackward(std::string_view prefix);
  std::string SearchForward(std::string_view prefix);

  // Whether the entry begins with the prefix, a to z taken as A to Z and
  // every other character as it is.
  static bool MatchesPrefix(std::string_view entry, std::string_view prefix);

  // The entry returned by the last successful search; 0 in a new log.
  int RecallIndex() const { return recall_index_; }

 private:
  std::string Search(std::string_view prefix, int (CommandLog::*step)(int) const);

  std::vector<std::string> entries_;
  int recall_index_ = 0;
};

}  // namespace console
