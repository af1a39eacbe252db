// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/recovery_trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "command/command_texts.h"
#include "command/trace_file.h"
#include "platform/machine.h"
#include "posix/file_identity.h"
#include "posix/folder_entries.h"
#include "posix/open_file.h"
#include "posix/temporary_file.h"
#include "posix/write_all.h"

// Everything in the state folder is reached from the folder opened once,
// after it was found to be the user's own and closed to others, and nothing
// in it is opened through a link or taken unless it is a regular file: a
// link or a file planted at one of the program's names can never have the
// program write to, or make, a file elsewhere.
namespace command {
namespace {

constexpr const char* kPrefix = "partida-";
constexpr const char* kTraceEnd = ".trk";
constexpr const char* kLockEnd = ".lock";
constexpr int kOwnFile = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// Makes the folder and any missing folder above it, each readable by the
// user alone.
bool MakeFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string path = folder.substr(0, slash);
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  return true;
}

// The folder opened, when it is one that the user owns and no one else may
// write in, as ssh asks of the user's own; an empty one and why not.
posix::OpenFile OpenOwnFolder(const std::string& folder, std::string& error) {
  posix::OpenFile opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat st {};
  if (!opened.IsOpen() || fstat(opened.fd(), &st) != 0) {
    error = folder + ": " + std::strerror(errno);
  } else if (st.st_uid != geteuid()) {
    error = folder + ": " + std::string(Utf8Text(CommandText::FolderNotOwned));
  } else if ((st.st_mode & 022) != 0) {
    error = folder + ": " + std::string(Utf8Text(CommandText::FolderWritableByOthers));
  } else {
    return opened;
  }
  return {};
}

bool IsRegularFile(int dir_fd, const std::string& name) {
  struct stat st {};
  return fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

// The number a lock file holds: the game's place in the order in which
// games started and ended; 0 for none (a lock file left empty).
uint64_t OrderIn(int dir_fd, const std::string& lock_name) {
  posix::OpenFile file(openat(dir_fd, lock_name.c_str(), O_RDONLY | kOwnFile));
  struct stat st {};
  char digits[24] = {};
  if (file.fd() < 0 || fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode) ||
      read(file.fd(), digits, sizeof digits - 1) <= 0) {
    return 0;
  }
  return std::strtoull(digits, nullptr, 10);
}

// Writes the number into the run's own lock file. The numbers only grow,
// so the new one covers the old. A write that fails leaves the older
// number, which at worst puts this game earlier in the order; the game
// goes on either way.
void WriteOrder(int lock_fd, uint64_t order) {
  const std::string digits = std::to_string(order) + "\n";
  (void)!pwrite(lock_fd, digits.data(), digits.size(), 0);
}

// The names, without the ending, of the folder's files of this program's
// that end in `end`.
std::vector<std::string> BaseNames(int dir_fd, const char* end) {
  std::vector<std::string> bases;
  for (const std::string& name : posix::FolderEntries(dir_fd, ".")) {
    if (!name.starts_with(kPrefix) || !name.ends_with(end)) continue;
    bases.push_back(name.substr(0, name.size() - std::strlen(end)));
  }
  return bases;
}

// The next place in the order: after every game whose lock file is in the
// folder.
uint64_t NextOrder(int dir_fd) {
  uint64_t last = 0;
  for (const std::string& base : BaseNames(dir_fd, kLockEnd))
    last = std::max(last, OrderIn(dir_fd, base + kLockEnd));
  return last + 1;
}

// Makes a lock file of this run's own, named by the prefix (and a number
// after it if that name is taken, by a game's lock or an ended game's
// trace), and takes its lock; the name without its ending, or empty when
// none can be made. A name's trace decides too, since where every run has
// the same process number (a browser page) a game that starts in the
// second another ended would otherwise write over that game's trace.
std::string MakeOwnLock(int dir_fd, const std::string& folder, const std::string& prefix,
                        posix::NameLocks& locks, posix::OpenFile& lock_file) {
  for (int number = 0; number < 100; ++number) {
    const std::string base = number == 0 ? prefix : prefix + "-" + std::to_string(number);
    if (posix::NameExists(dir_fd, base + kTraceEnd)) continue;
    // Made new, never one that was there (a link among them).
    posix::OpenFile made(
        openat(dir_fd, (base + kLockEnd).c_str(), O_RDWR | O_CREAT | O_EXCL | kOwnFile, 0600));
    if (!made.IsOpen() && errno == EEXIST) continue;
    if (!made.IsOpen()) return {};
    // Not taken when another run cleared it away as an orphan first.
    if (locks.TryLock(folder + "/" + base + kLockEnd)) {
      lock_file = std::move(made);
      return base;
    }
  }
  return {};
}

// Removes the lock files of games that ended, or died, without a trace.
void RemoveOrphanLocks(int dir_fd, const std::string& folder, posix::NameLocks& locks) {
  for (const std::string& base : BaseNames(dir_fd, kLockEnd)) {
    const std::string lock = folder + "/" + base + kLockEnd;
    // A game that is running and has kept nothing yet holds its lock.
    if (posix::NameExists(dir_fd, base + kTraceEnd) || !locks.TryLock(lock)) continue;
    if (!posix::NameExists(dir_fd, base + kTraceEnd)) unlinkat(dir_fd, (base + kLockEnd).c_str(), 0);
    locks.Unlock(lock);
  }
}

struct Candidate {
  std::string base;  // the name without its ending
  uint64_t order;    // the game's place in the order of starts and ends
};

// The traces in the folder, the one that ended last first; of two in the
// same place (two runs that took it at once), the one named later.
std::vector<Candidate> TracesByEnd(int dir_fd) {
  std::vector<Candidate> traces;
  for (const std::string& base : BaseNames(dir_fd, kTraceEnd)) {
    if (IsRegularFile(dir_fd, base + kTraceEnd)) traces.push_back({base, OrderIn(dir_fd, base + kLockEnd)});
  }
  std::sort(traces.begin(), traces.end(), [](const Candidate& a, const Candidate& b) {
    return a.order != b.order ? a.order > b.order : a.base > b.base;
  });
  return traces;
}

}  // namespace

std::string RecoveryFolder() {
  // A relative XDG_STATE_HOME is to be ignored.
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/morvandia";
  // The state folder is made if need be; the home folder never is.
  const char* home = std::getenv("HOME");
  struct stat st {};
  if (!home || home[0] != '/' || stat(home, &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  return std::string(home) + "/.local/state/morvandia";
}

std::unique_ptr<RecoveryTrace> RecoveryTrace::Open(const std::string& folder, std::string& error,
                                                   posix::NameLocks& locks) {
  if (folder.empty()) {
    error = Utf8Text(CommandText::NoStateFolder);
    return nullptr;
  }
  if (!MakeFolders(folder)) {
    error = folder + ": " + std::strerror(errno);
    return nullptr;
  }
  posix::OpenFile dir = OpenOwnFolder(folder, error);
  if (!dir.IsOpen()) return nullptr;
  posix::RemoveLeftovers(dir.fd(), ".");
  RemoveOrphanLocks(dir.fd(), folder, locks);
  // The process number tells running games apart, the start time games
  // that had the same number at different times.
  const std::string prefix =
      kPrefix + std::to_string(getpid()) + "-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  posix::OpenFile lock_file;
  const std::string base = MakeOwnLock(dir.fd(), folder, prefix, locks, lock_file);
  if (base.empty()) {
    error = folder + "/" + prefix + kLockEnd + ": " + std::strerror(errno);
    return nullptr;
  }
  // Its start's place: a game killed before its end comes before every
  // game that started later.
  WriteOrder(lock_file.fd(), NextOrder(dir.fd()));
  return std::unique_ptr<RecoveryTrace>(
      new RecoveryTrace(folder, std::move(dir), base, std::move(lock_file), locks));
}

RecoveryTrace::RecoveryTrace(std::string folder, posix::OpenFile dir, const std::string& base,
                             posix::OpenFile lock_file, posix::NameLocks& locks)
    : folder_(std::move(folder)),
      dir_(std::move(dir)),
      name_(base + kTraceEnd),
      lock_name_(base + kLockEnd),
      path_(folder_ + "/" + name_),
      lock_file_(std::move(lock_file)),
      locks_(locks) {}

RecoveryTrace::~RecoveryTrace() {
  // A game kept to go on with takes its end's place in the order, after
  // every other, so that the last game to end is the one gone on with;
  // its lock file stays beside its trace to tell it.
  if (kept_) {
    WriteOrder(lock_file_.fd(), NextOrder(dir_fd()));
  } else {
    unlinkat(dir_fd(), lock_name_.c_str(), 0);
  }
  locks_.Unlock(folder_ + "/" + lock_name_);
  if (!claimed_base_.empty()) locks_.Unlock(folder_ + "/" + claimed_base_ + kLockEnd);
}

bool RecoveryTrace::ClaimLastEnded() {
  for (const Candidate& trace : TracesByEnd(dir_fd())) {
    const std::string name = trace.base + kTraceEnd;
    if (name == name_) continue;
    const std::string lock_name = trace.base + kLockEnd;
    const std::string lock = folder_ + "/" + lock_name;
    // A trace without its lock file (an earlier version's) gets one to lock.
    posix::OpenFile(openat(dir_fd(), lock_name.c_str(), O_RDONLY | O_CREAT | O_EXCL | kOwnFile, 0600));
    if (!locks_.TryLock(lock)) continue;  // its game is still running, or another run claimed it
    // A file of this program's in its own folder, read before the game starts.
    std::optional<std::vector<std::string>> lines = ReadTraceFileAt(dir_fd(), name, TraceOrigin::Own);
    if (!lines || lines->empty()) {
      unlinkat(dir_fd(), name.c_str(), 0);
      unlinkat(dir_fd(), lock_name.c_str(), 0);
      locks_.Unlock(lock);
      continue;
    }
    claimed_base_ = trace.base;
    claimed_lines_ = std::move(*lines);
    return true;
  }
  return false;
}

void RecoveryTrace::Keep(const HistoryLines& history) {
  asked_count_ = history.count;
  asked_revision_ = history.revision;
  if (history.count == 0) {
    Clear();
    return;
  }
  const bool grown = kept_ && history.revision == kept_revision_ && history.count >= kept_count_;
  if (grown && history.count == kept_count_) {
    write_failed_ = false;
    return;
  }
  // A trace that cannot be added to (not there, or not this run's file any
  // more) is written anew; one whose write failed waits for the next
  // command, since a whole new one would fail the same way.
  const Added added = grown ? Append(history) : Added::NotThere;
  write_failed_ = added == Added::Failed || (added == Added::NotThere && !Rewrite(history));
  if (write_failed_) return;
  kept_count_ = history.count;
  kept_revision_ = history.revision;
  kept_ = true;
  RemoveClaimed();
}

RecoveryTrace::Added RecoveryTrace::Append(const HistoryLines& history) {
  // Only to the file this run wrote, still at its name.
  if (!trace_.IsOpen() || !posix::NameIsOpenFile(dir_fd(), name_, trace_.fd())) return Added::NotThere;
  const std::string bytes = TraceContents(history, kept_count_);
  // After what was kept, over what a failed write may have left after it.
  if (lseek(trace_.fd(), static_cast<off_t>(kept_bytes_), SEEK_SET) < 0 ||
      !posix::WriteAll(trace_.fd(), bytes, {}) || fsync(trace_.fd()) != 0) {
    // What was kept stays whole: a line half written is cut away, or, if
    // that fails too, the trace is written anew next time.
    if (ftruncate(trace_.fd(), static_cast<off_t>(kept_bytes_)) != 0) trace_ = posix::OpenFile();
    return Added::Failed;
  }
  kept_bytes_ += bytes.size();
  return Added::Appended;
}

bool RecoveryTrace::Rewrite(const HistoryLines& history) {
  // Written beside and renamed over the trace: never through what is there
  // (a link planted at the name is replaced, not followed). A long history
  // (after a long replay) is gathered in pieces, between which the host may
  // let its page run.
  const std::string bytes = TraceContents(history, 0, platform::LetHostRun);
  posix::TemporaryFile file(dir_fd(), ".");
  if (file.fd() < 0 || !posix::WriteAll(file.fd(), bytes, {}) || fsync(file.fd()) != 0 ||
      !file.PutInPlace(name_)) {
    return false;
  }
  trace_ = file.Release();
  kept_bytes_ = bytes.size();
  return true;
}

std::optional<size_t> RecoveryTrace::CommandsNotKept() const {
  if (!write_failed_ || !kept_ || asked_revision_ != kept_revision_ || asked_count_ < kept_count_) {
    return std::nullopt;
  }
  return asked_count_ - kept_count_;
}

void RecoveryTrace::Clear() {
  if (kept_) unlinkat(dir_fd(), name_.c_str(), 0);
  trace_ = posix::OpenFile();
  kept_ = false;
  write_failed_ = false;
  kept_count_ = 0;
  kept_bytes_ = 0;
  asked_count_ = 0;
  RemoveClaimed();
}

void RecoveryTrace::RemoveClaimed() {
  if (claimed_base_.empty()) return;
  const std::string base = std::exchange(claimed_base_, {});
  unlinkat(dir_fd(), (base + kTraceEnd).c_str(), 0);
  unlinkat(dir_fd(), (base + kLockEnd).c_str(), 0);
  locks_.Unlock(folder_ + "/" + base + kLockEnd);
}

}  // namespace command
