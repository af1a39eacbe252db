// SPDX-License-Identifier: GPL-2.0-or-later
#include "posix/file_wait.h"

#include <poll.h>

#include <cerrno>

namespace posix {
namespace {

// How long a wait goes without asking whether to give up, when no signal
// cuts it short first: short enough that a break noticed by polling
// (rather than by a signal) still ends the wait at once to a person.
constexpr int kAskEveryMs = 200;

}  // namespace

bool WaitReady(int fd, short events, const GiveUpWaiting& give_up) {
  pollfd entry{fd, events, 0};
  for (;;) {
    // A signal ends poll() with EINTR whatever the handler's flags, so a
    // break or a hang-up is seen at once; any other error is the next
    // read's or write's to report.
    if (poll(&entry, 1, give_up ? kAskEveryMs : 0) != 0 && (entry.revents != 0 || errno != EINTR)) {
      return true;
    }
    if (!give_up || give_up()) return false;
  }
}

bool PauseBeforeRetry(const GiveUpWaiting& give_up) {
  if (!give_up) return false;
  poll(nullptr, 0, kAskEveryMs);
  return !give_up();
}

}  // namespace posix
