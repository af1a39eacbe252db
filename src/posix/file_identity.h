// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace posix {

// Which file a name or an open file is, whatever the names and links that
// lead to it: its device and its inode.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  friend bool operator==(const FileId&, const FileId&) = default;
};

// The file a path leads to, through links; nothing when there is none.
std::optional<FileId> IdOfPath(const std::string& path);
std::optional<FileId> IdOfOpenFile(int fd);
// Whether anything is at `name` from the open folder `dir_fd` (AT_FDCWD
// for the current one): a file, a folder, or a link, wherever it leads.
bool NameExists(int dir_fd, const std::string& name);
// Whether `name`, from the open folder `dir_fd` (AT_FDCWD for the current
// one) and without following a link, is the open file `fd` itself: false
// once the file was removed or renamed, or another took its name.
bool NameIsOpenFile(int dir_fd, const std::string& name, int fd);

}  // namespace posix
