// SPDX-License-Identifier: GPL-2.0-or-later
#include "posix/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace posix {

// Drops what each write took until nothing is left: of 10 bytes, a write of 4 leaves 6. Empty
// input succeeds without a write.
bool WriteAll(int fd, std::string_view bytes, const GiveUpWaiting& give_up) {
  while (!bytes.empty()) {
    ssize_t wrote = write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0 && errno == EAGAIN) {
      if (!WaitReady(fd, POLLOUT, give_up)) return false;
      continue;
    }
    // Zero ends it too, or the loop could spin without progress.
    if (wrote <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(wrote));
  }
  return true;
}

}  // namespace posix
