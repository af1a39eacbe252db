// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/recovery_trace.h"

#include <dirent.h>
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

#include "command/trace_file.h"
#include "platform/file_replace.h"
#include "platform/open_file.h"

namespace command {
namespace {

constexpr const char* kPrefix = "partida-";
constexpr const char* kTraceEnd = ".trk";
constexpr const char* kLockEnd = ".lock";

// Makes the folder and any missing folder above it, each readable by the
// user alone.
bool MakeFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string path = folder.substr(0, slash);
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat st {};
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The number a lock file holds: the game's place in the order in which
// games started and ended; 0 for none (a lock file left empty).
uint64_t OrderIn(const std::string& lock_path) {
  platform::OpenFile file(open(lock_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  char digits[24] = {};
  if (file.fd() < 0 || read(file.fd(), digits, sizeof digits - 1) <= 0) return 0;
  return std::strtoull(digits, nullptr, 10);
}

// Writes the number into the run's own lock file. The numbers only grow,
// so the new one covers the old.
void WriteOrder(int lock_fd, uint64_t order) {
  const std::string digits = std::to_string(order) + "\n";
  (void)!pwrite(lock_fd, digits.data(), digits.size(), 0);
}

// The names, without the ending, of the folder's files of this program's
// that end in `end`.
std::vector<std::string> BaseNames(const std::string& folder, const char* end) {
  std::vector<std::string> bases;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return bases;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (!name.starts_with(kPrefix) || !name.ends_with(end)) continue;
    bases.push_back(name.substr(0, name.size() - std::strlen(end)));
  }
  closedir(dir);
  return bases;
}

// The next place in the order: after every game whose lock file is in the
// folder.
uint64_t NextOrder(const std::string& folder) {
  uint64_t last = 0;
  for (const std::string& base : BaseNames(folder, kLockEnd)) {
    last = std::max(last, OrderIn(folder + "/" + base + kLockEnd));
  }
  return last + 1;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// Makes a lock file of this run's own, named by the prefix (and a number
// after it if that name is taken, by a game's lock or an ended game's
// trace), and takes its lock; the name without its ending, or empty when
// none can be made. A name's trace decides too, since where every run has
// the same process number (a browser page) a game that starts in the
// second another ended would otherwise write over that game's trace.
std::string MakeOwnLock(const std::string& prefix, platform::NameLocks& locks, int& lock_fd) {
  for (int number = 0; number < 100; ++number) {
    const std::string base = number == 0 ? prefix : prefix + "-" + std::to_string(number);
    if (Exists(base + kTraceEnd)) continue;
    const std::string path = base + kLockEnd;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return {};
    // Not taken when another run cleared it away as an orphan first.
    if (locks.TryLock(path)) {
      lock_fd = fd;
      return base;
    }
    close(fd);
  }
  return {};
}

// Removes the lock files of games that ended, or died, without a trace.
void RemoveOrphanLocks(const std::string& folder, platform::NameLocks& locks) {
  for (const std::string& name : BaseNames(folder, kLockEnd)) {
    const std::string base = folder + "/" + name;
    // A game that is running and has kept nothing yet holds its lock.
    if (Exists(base + kTraceEnd) || !locks.TryLock(base + kLockEnd)) continue;
    if (!Exists(base + kTraceEnd)) unlink((base + kLockEnd).c_str());
    locks.Unlock(base + kLockEnd);
  }
}

struct Candidate {
  std::string base;  // the name without its ending
  uint64_t order;    // the game's place in the order of starts and ends
};

// The traces in the folder, the one that ended last first; of two in the
// same place (two runs that took it at once), the one named later.
std::vector<Candidate> TracesByEnd(const std::string& folder) {
  std::vector<Candidate> traces;
  for (const std::string& base : BaseNames(folder, kTraceEnd)) {
    struct stat st {};
    const std::string path = folder + "/" + base;
    if (lstat((path + kTraceEnd).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    traces.push_back({base, OrderIn(path + kLockEnd)});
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
                                                   platform::NameLocks& locks) {
  if (folder.empty()) {
    error = "ni XDG_STATE_HOME ni HOME nombran una carpeta que exista";
    return nullptr;
  }
  if (!MakeFolders(folder)) {
    error = folder + ": " + std::strerror(errno);
    return nullptr;
  }
  RemoveOrphanLocks(folder, locks);
  // The process number tells running games apart, the start time games
  // that had the same number at different times.
  const std::string prefix = folder + "/" + kPrefix + std::to_string(getpid()) + "-" +
                             std::to_string(static_cast<long long>(std::time(nullptr)));
  int lock_fd = -1;
  const std::string base = MakeOwnLock(prefix, locks, lock_fd);
  if (base.empty()) {
    error = prefix + kLockEnd + ": " + std::strerror(errno);
    return nullptr;
  }
  // Its start's place: a game killed before its end comes before every
  // game that started later.
  WriteOrder(lock_fd, NextOrder(folder));
  return std::unique_ptr<RecoveryTrace>(new RecoveryTrace(folder, base, lock_fd, locks));
}

RecoveryTrace::RecoveryTrace(std::string folder, std::string base, int lock_fd, platform::NameLocks& locks)
    : folder_(std::move(folder)),
      path_(base + kTraceEnd),
      lock_path_(base + kLockEnd),
      lock_fd_(lock_fd),
      locks_(locks) {}

RecoveryTrace::~RecoveryTrace() {
  // A game kept to go on with takes its end's place in the order, after
  // every other, so that the last game to end is the one gone on with;
  // its lock file stays beside its trace to tell it.
  if (kept_) {
    WriteOrder(lock_fd_, NextOrder(folder_));
  } else {
    unlink(lock_path_.c_str());
  }
  locks_.Unlock(lock_path_);
  close(lock_fd_);
  if (!claimed_lock_path_.empty()) locks_.Unlock(claimed_lock_path_);
}

bool RecoveryTrace::ClaimLastEnded() {
  for (const Candidate& trace : TracesByEnd(folder_)) {
    const std::string base = folder_ + "/" + trace.base;
    if (base + kTraceEnd == path_) continue;
    const std::string lock = base + kLockEnd;
    // A trace without its lock file (an earlier version's) gets one to lock.
    close(open(lock.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!locks_.TryLock(lock)) continue;  // its game is still running, or another run claimed it
    // A file of this program's in its own folder, read before the game starts.
    std::optional<std::vector<std::string>> lines = ReadTraceFile(base + kTraceEnd, TraceOrigin::Own);
    if (!lines || lines->empty()) {
      unlink((base + kTraceEnd).c_str());
      unlink(lock.c_str());
      locks_.Unlock(lock);
      continue;
    }
    claimed_path_ = base + kTraceEnd;
    claimed_lock_path_ = lock;
    claimed_lines_ = std::move(*lines);
    return true;
  }
  return false;
}

void RecoveryTrace::Keep(const std::vector<std::string>& lines) {
  if (lines == lines_ && !write_failed_) return;
  if (lines.empty()) {
    Clear();
    return;
  }
  // A regular file of its own: nothing to wait for, as a pipe might need.
  write_failed_ = !platform::ReplaceFile(path_, TraceContents(lines), {});
  if (write_failed_) return;
  lines_ = lines;
  kept_ = true;
  ReleaseClaimed();
}

void RecoveryTrace::Clear() {
  if (kept_) unlink(path_.c_str());
  kept_ = false;
  write_failed_ = false;
  lines_.clear();
  ReleaseClaimed();
}

void RecoveryTrace::ReleaseClaimed() {
  if (claimed_lock_path_.empty()) return;
  unlink(claimed_path_.c_str());
  unlink(claimed_lock_path_.c_str());
  locks_.Unlock(std::exchange(claimed_lock_path_, {}));
}

}  // namespace command
