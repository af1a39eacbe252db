// SPDX-License-Identifier: GPL-2.0-or-later
#include "posix/file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace posix {

// Tells files apart by what the stat calls report, so two hard links to one file give equal ids. A
// failed call yields no id, or false, with no error code returned.
std::optional<FileId> IdOfPath(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileId{st.st_dev, st.st_ino};
}

std::optional<FileId> IdOfOpenFile(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return std::nullopt;
  return FileId{st.st_dev, st.st_ino};
}

bool NameExists(int dir_fd, const std::string& name) {
  struct stat st {};
  return fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool NameIsOpenFile(int dir_fd, const std::string& name, int fd) {
  struct stat named {};
  if (fstatat(dir_fd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) return false;
  // When fstat fails, the left side is empty and equals no id, so the answer is false.
  return IdOfOpenFile(fd) == FileId{named.st_dev, named.st_ino};
}

}  // namespace posix
