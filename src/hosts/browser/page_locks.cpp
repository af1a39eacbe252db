// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/browser/page_locks.h"

#include "hosts/browser/page_bridge.h"

namespace hosts {

// Forwards each lock request straight to the page, keeping no record here of which names are held.
bool PageLocks::TryLock(const std::string& name) { return morvandia_page_try_lock(name.c_str()) != 0; }

void PageLocks::Unlock(const std::string& name) { morvandia_page_unlock(name.c_str()); }

}  // namespace hosts
