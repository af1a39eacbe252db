// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

#include "posix/open_file.h"

namespace posix {

// A file written beside the one it is to replace, under a name of its own
// (".morvandia-" and six letters or digits), and locked by its writer from
// just after it is made, still empty, until it is put in place or removed:
// a file of that name that is not empty and not locked is a leftover of a
// writer that was killed. Names are of files in the folder `folder` names
// from the open folder `dir_fd` (AT_FDCWD for the current one).
class TemporaryFile {
 public:
  // Made, readable and writable by the user alone; fd() is -1 when it could
  // not be, and errno says why.
  TemporaryFile(int dir_fd, const std::string& folder);
  // Removes the file unless it was put in place.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return file_.fd(); }
  // Renames the file, written and flushed, to `name` (from `dir_fd` too),
  // over what is there; false when it could not be. It stays open (and
  // locked) until this is destroyed, unless handed over by Release.
  bool PutInPlace(const std::string& name);
  // The open file, once put in place; an empty one before.
  OpenFile Release();

 private:
  int dir_fd_;
  std::string path_;  // from dir_fd_
  OpenFile file_;
};

// Removes the temporary files that writers no longer running left in the
// folder: of the user's own, regular, not empty, and not locked. Nothing is
// opened through a link, and on a file system without locks nothing is
// removed.
void RemoveLeftovers(int dir_fd, const std::string& folder);

}  // namespace posix
