// SPDX-License-Identifier: GPL-2.0-or-later
#include "posix/temporary_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string_view>
#include <utility>

#include "posix/file_identity.h"
#include "posix/folder_entries.h"

namespace posix {
namespace {

constexpr std::string_view kStem = ".morvandia-";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kRandomLetters = 6;

bool IsTemporaryName(std::string_view name) {
  if (name.size() != kStem.size() + kRandomLetters || !name.starts_with(kStem)) return false;
  return name.substr(kStem.size()).find_first_not_of(kLetters) == std::string_view::npos;
}

std::string RandomName() {
  static std::mt19937_64 random{std::random_device{}()};
  std::string name(kStem);
  std::uniform_int_distribution<size_t> letter(0, kLetters.size() - 1);
  for (size_t i = 0; i < kRandomLetters; ++i) name += kLetters[letter(random)];
  return name;
}

}  // namespace

TemporaryFile::TemporaryFile(int dir_fd, const std::string& folder) : dir_fd_(dir_fd) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = folder + "/" + RandomName();
    file_ =
        OpenFile(openat(dir_fd_, path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file_.IsOpen() && errno == EEXIST) continue;
    if (!file_.IsOpen()) return;
    // Another program that looks for leftovers holds the lock for a moment
    // while it finds this one empty: a name of its own instead. A file
    // system without locks has none to take.
    if (flock(file_.fd(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    unlinkat(dir_fd_, path_.c_str(), 0);
    file_ = OpenFile();
  }
  errno = EEXIST;
}

// Its bytes reached the disk with the flush before it was put in place:
// closing has nothing left to report.
TemporaryFile::~TemporaryFile() {
  if (file_.IsOpen() && !path_.empty()) unlinkat(dir_fd_, path_.c_str(), 0);
}

bool TemporaryFile::PutInPlace(const std::string& name) {
  // Renamed while still locked, so that it is never taken for a leftover.
  if (!file_.IsOpen() || renameat(dir_fd_, path_.c_str(), dir_fd_, name.c_str()) != 0) return false;
  path_.clear();
  return true;
}

OpenFile TemporaryFile::Release() { return path_.empty() ? std::move(file_) : OpenFile(); }

void RemoveLeftovers(int dir_fd, const std::string& folder) {
  for (const std::string& name : FolderEntries(dir_fd, folder)) {
    if (!IsTemporaryName(name)) continue;
    const std::string path = folder + "/" + name;
    const OpenFile file(openat(dir_fd, path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.IsOpen()) continue;
    struct stat opened {};
    // Empty: one that its writer has just made and is about to lock. Once
    // locked, the lock is free only when the writer is gone, and the name
    // is still this file's only when the writer did not put it in place.
    if (fstat(file.fd(), &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() &&
        opened.st_size > 0 && flock(file.fd(), LOCK_EX | LOCK_NB) == 0 &&
        NameIsOpenFile(dir_fd, path, file.fd())) {
      unlinkat(dir_fd, path.c_str(), 0);
    }
  }
}

}  // namespace posix
