// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <functional>

// Waiting on a file that may be a pipe, where the other end may never come:
// every wait stays open to the program's own way out.
namespace posix {

// Asked whenever a wait is cut short by a signal, and a few times a second
// while it lasts; true gives the wait up. Empty: the wait gives up at once.
using GiveUpWaiting = std::function<bool()>;

// Until `fd` is ready for `events` (POLLIN or POLLOUT), or has an error or
// a hang-up for the read or write that follows to report; false when
// `give_up` ended the wait first.
bool WaitReady(int fd, short events, const GiveUpWaiting& give_up);

// A pause of a fraction of a second, cut short by a signal, for a wait that
// has no file to watch yet; then `give_up` decides. False when it gave up.
bool PauseBeforeRetry(const GiveUpWaiting& give_up);

}  // namespace posix
