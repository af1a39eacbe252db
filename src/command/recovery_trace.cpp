// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/recovery_trace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>

#include "command/trace_file.h"
#include "platform/file_identity.h"
#include "platform/file_replace.h"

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

// Opens the lock file and takes its lock without waiting; -1 when another
// running game holds it (or it cannot be opened). A lock file removed while
// it was being taken (an orphan's, cleared away) is made anew.
int TakeLock(const std::string& path) {
  for (;;) {
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    // Only a lock that another holds keeps a trace from being taken; on a
    // file system without locks (a browser's storage may be one) the game
    // goes without.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      close(fd);
      return -1;
    }
    const std::optional<platform::FileId> held = platform::IdOfOpenFile(fd);
    if (held && held == platform::IdOfPath(path)) return fd;
    close(fd);
  }
}

// Makes a lock file of this run's own, named by the prefix (and a number
// after it if that name is taken, by a running game's lock or an ended
// game's trace), and takes its lock; the name without its ending, or empty
// when none can be made. A name's trace decides too, since where every run
// has the same process number (a browser page) a game that starts in the
// second another ended would otherwise write over that game's trace.
std::string MakeOwnLock(const std::string& prefix, int& lock_fd) {
  for (int number = 0; number < 100; ++number) {
    const std::string base = number == 0 ? prefix : prefix + "-" + std::to_string(number);
    if (access((base + kTraceEnd).c_str(), F_OK) == 0) continue;
    const std::string path = base + kLockEnd;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return {};
    close(fd);
    // Taken as any lock is, in case it was cleared away as an orphan first.
    lock_fd = TakeLock(path);
    if (lock_fd >= 0) return base;
  }
  return {};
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

// Removes the lock files of games that ended, or died, without a trace.
void RemoveOrphanLocks(const std::string& folder) {
  for (const std::string& name : BaseNames(folder, kLockEnd)) {
    const std::string base = folder + "/" + name;
    if (access((base + kTraceEnd).c_str(), F_OK) == 0) continue;
    const int fd = TakeLock(base + kLockEnd);
    if (fd < 0) continue;  // a game that is running and has kept nothing yet
    unlink((base + kLockEnd).c_str());
    close(fd);
  }
}

struct Candidate {
  std::string base;  // the name without its ending
  timespec ended;    // when the trace was last written or its game ended
};

// The traces in the folder, the one that ended last first.
std::vector<Candidate> TracesByEnd(const std::string& folder) {
  std::vector<Candidate> traces;
  for (const std::string& base : BaseNames(folder, kTraceEnd)) {
    struct stat st {};
    if (stat((folder + "/" + base + kTraceEnd).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    traces.push_back({base, st.st_mtim});
  }
  std::sort(traces.begin(), traces.end(), [](const Candidate& a, const Candidate& b) {
    if (a.ended.tv_sec != b.ended.tv_sec) return a.ended.tv_sec > b.ended.tv_sec;
    return a.ended.tv_nsec > b.ended.tv_nsec;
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

std::unique_ptr<RecoveryTrace> RecoveryTrace::Open(const std::string& folder, std::string& error) {
  if (folder.empty()) {
    error = "ni XDG_STATE_HOME ni HOME nombran una carpeta que exista";
    return nullptr;
  }
  if (!MakeFolders(folder)) {
    error = folder + ": " + std::strerror(errno);
    return nullptr;
  }
  RemoveOrphanLocks(folder);
  // The process number tells running games apart, the start time games
  // that had the same number at different times.
  const std::string prefix = folder + "/" + kPrefix + std::to_string(getpid()) + "-" +
                             std::to_string(static_cast<long long>(std::time(nullptr)));
  int lock_fd = -1;
  const std::string base = MakeOwnLock(prefix, lock_fd);
  if (base.empty()) {
    error = prefix + kLockEnd + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<RecoveryTrace>(new RecoveryTrace(folder, base, lock_fd));
}

RecoveryTrace::RecoveryTrace(std::string folder, std::string base, int lock_fd)
    : folder_(std::move(folder)), path_(base + kTraceEnd), lock_path_(base + kLockEnd), lock_fd_(lock_fd) {}

RecoveryTrace::~RecoveryTrace() {
  // The trace's time is when its game ended, so that the last game to end
  // is the one gone on with.
  if (kept_) utimensat(AT_FDCWD, path_.c_str(), nullptr, 0);
  unlink(lock_path_.c_str());
  close(lock_fd_);
  if (claimed_lock_fd_ >= 0) close(claimed_lock_fd_);
}

bool RecoveryTrace::ClaimLastEnded() {
  for (const Candidate& trace : TracesByEnd(folder_)) {
    const std::string base = folder_ + "/" + trace.base;
    if (base + kTraceEnd == path_) continue;
    const int fd = TakeLock(base + kLockEnd);
    if (fd < 0) continue;  // its game is still running, or another run claimed it
    // A file of this program's in its own folder, read before the game starts.
    std::optional<std::vector<std::string>> lines = ReadTraceFile(base + kTraceEnd, TraceOrigin::Own);
    if (!lines || lines->empty()) {
      unlink((base + kTraceEnd).c_str());
      unlink((base + kLockEnd).c_str());
      close(fd);
      continue;
    }
    claimed_path_ = base + kTraceEnd;
    claimed_lock_fd_ = fd;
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
  if (claimed_lock_fd_ < 0) return;
  unlink(claimed_path_.c_str());
  unlink((claimed_path_.substr(0, claimed_path_.size() - std::strlen(kTraceEnd)) + kLockEnd).c_str());
  close(claimed_lock_fd_);
  claimed_lock_fd_ = -1;
}

}  // namespace command
