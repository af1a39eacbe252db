// SPDX-License-Identifier: GPL-2.0-or-later
#include "posix/name_locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "posix/file_identity.h"

namespace posix {

bool FileLocks::TryLock(const std::string& name) {
  if (held_.contains(name)) return false;
  // Opening takes nothing but a look at the file: no link followed, no
  // wait for a pipe's writer.
  OpenFile file(open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.IsOpen()) return false;
  struct stat opened {};
  if (fstat(file.fd(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
      (flock(file.fd(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)) {
    return false;
  }
  // A file that the program holding its lock removed between the open and
  // the lock is no longer the name's: a lock on it is worth nothing.
  if (!NameIsOpenFile(AT_FDCWD, name, file.fd())) return false;
  held_.emplace(name, std::move(file));
  return true;
}

void FileLocks::Unlock(const std::string& name) { held_.erase(name); }

NameLocks& SystemLocks() {
  static FileLocks locks;
  return locks;
}

}  // namespace posix
