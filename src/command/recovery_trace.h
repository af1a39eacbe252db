// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command/history_lines.h"
#include "posix/name_locks.h"
#include "posix/open_file.h"

// The recovery trace: the world's history kept, after every command that
// changes it, as an ordinary trace file in the user's state folder, so that
// a game that ends without a save the player chose can be gone on with.
// Every running game has a file of its own, and a lock file beside it whose
// lock it holds while it runs, so that games played at once never mix. The
// lock file stays as long as the trace does and holds the game's place in
// the order in which games started and ended, which tells the game that
// ended last, whatever times the files carry.
namespace command {

// "$XDG_STATE_HOME/morvandia", or "~/.local/state/morvandia"; empty when
// neither names a folder (a home folder must exist).
std::string RecoveryFolder();

class RecoveryTrace {
 public:
  // A trace of this run's own in the folder, made (mode 0700) if need be,
  // its claim held through `locks`; nothing when the folder cannot be made
  // or locked, or is not the user's own or others may write in it, and
  // `error` says why.
  static std::unique_ptr<RecoveryTrace> Open(const std::string& folder, std::string& error,
                                             posix::NameLocks& locks = posix::SystemLocks());
  ~RecoveryTrace();
  RecoveryTrace(const RecoveryTrace&) = delete;
  RecoveryTrace& operator=(const RecoveryTrace&) = delete;

  // Takes the trace of the game that ended last (of no game still running)
  // to go on with: its lines, and it is this run's to remove once this
  // run's own trace replaces it. False when there is none.
  bool ClaimLastEnded();
  // The claimed trace's lines, handed over once: a long game's are held
  // by the game's log from then on, not twice.
  std::vector<std::string> TakeClaimed() { return std::move(claimed_lines_); }

  // The history to keep. What it gained at its end since it was last kept
  // is added to the trace; one that changed otherwise (lines taken back)
  // is written anew, beside, then renamed; so a command's cost does not
  // grow with the game. An empty one leaves no file.
  void Keep(const HistoryLines& history);
  // Nothing to go on with: the game was won, or saved where the player chose.
  void Clear();
  // Whether this run's own trace of the game waits to be gone on with.
  bool OwnTraceKept() const { return kept_; }
  // Whether the last write failed, so that what waits is older than the game.
  bool WriteFailed() const { return write_failed_; }
  // Whether a trace of this game waits, written by this run or claimed.
  bool AnyTraceKept() const { return kept_ || !claimed_base_.empty(); }
  // After a failed write, how many of the game's last commands the trace
  // this run wrote lacks, when it holds the game's beginning; nothing when
  // it holds the game as it was before commands were taken back, or this
  // run wrote none.
  std::optional<size_t> CommandsNotKept() const;
  const std::string& Path() const { return path_; }

 private:
  RecoveryTrace(std::string folder, posix::OpenFile dir, const std::string& base, posix::OpenFile lock_file,
                posix::NameLocks& locks);
  int dir_fd() const { return dir_.fd(); }
  // Adds the history's lines after those kept to the trace.
  enum class Added { Appended, Failed, NotThere };
  Added Append(const HistoryLines& history);
  // Writes the whole history as the trace; false when that failed.
  bool Rewrite(const HistoryLines& history);
  // Removes the claimed trace, now that this run's own holds its game.
  void RemoveClaimed();

  std::string folder_;
  posix::OpenFile dir_;    // the folder, open: every name is found from it
  std::string name_;       // this run's trace
  std::string lock_name_;  // locked for as long as the run lasts
  std::string path_;
  posix::OpenFile lock_file_;  // open to write the run's order in
  posix::NameLocks& locks_;
  // The trace written, open, and what of the history it holds.
  posix::OpenFile trace_;
  size_t kept_count_ = 0;
  uint64_t kept_revision_ = 0;
  size_t kept_bytes_ = 0;
  // The history last asked to be kept.
  size_t asked_count_ = 0;
  uint64_t asked_revision_ = 0;
  bool kept_ = false;
  bool write_failed_ = false;
  std::string claimed_base_;  // the claimed trace's name without its ending
  std::vector<std::string> claimed_lines_;
};

}  // namespace command
