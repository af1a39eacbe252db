// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

#include "posix/name_locks.h"

namespace hosts {

// The page's claims on its games: the browser's own locks (Web Locks),
// shared by every tab that has the page open and dropped when a tab closes
// or reloads, since the file locks of the page's file system only pretend
// to lock. A browser without them grants every lock no tab of its own holds.
class PageLocks : public posix::NameLocks {
 public:
  bool TryLock(const std::string& name) override;
  void Unlock(const std::string& name) override;
};

}  // namespace hosts
