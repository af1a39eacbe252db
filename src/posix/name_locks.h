// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <map>
#include <string>

#include "posix/open_file.h"

namespace posix {

// The claim a running game has on its files: a lock known by a name (the
// path of the game's lock file, which exists while it is taken), held by one
// program at a time and dropped when the program that holds it ends,
// however it ends. A program is given the system's file locks unless it
// supplies its own, as a page does where those only pretend to lock.
class NameLocks {
 public:
  virtual ~NameLocks() = default;
  // Takes the lock of `name` without waiting; true when this program holds
  // it now, false when a program (this one too) holds it already or it
  // cannot be taken.
  virtual bool TryLock(const std::string& name) = 0;
  // Drops this program's lock of `name`; nothing when it holds none.
  virtual void Unlock(const std::string& name) = 0;
};

// The system's locks on the files that the names are paths of (flock): a
// name whose file does not exist, is not a regular file or is a link cannot
// be locked. On a file system without locks every lock is taken, as if no
// other program were there.
class FileLocks : public NameLocks {
 public:
  bool TryLock(const std::string& name) override;
  void Unlock(const std::string& name) override;

 private:
  std::map<std::string, OpenFile> held_;  // each name's open file, locked
};

// The file locks every program has unless it supplies its own.
NameLocks& SystemLocks();

}  // namespace posix
