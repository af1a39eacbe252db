// SPDX-License-Identifier: GPL-2.0-or-later
#include "posix/file_identity.h"

#include <sys/stat.h>

namespace posix {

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

}  // namespace posix
