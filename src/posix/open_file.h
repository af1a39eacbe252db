// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <unistd.h>

#include <utility>

namespace posix {

// An open file descriptor, closed however the work on it ends (a break
// included). Moving it hands the descriptor over; an empty one holds -1.
class OpenFile {
 public:
  OpenFile() = default;
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }
  OpenFile(OpenFile&& other) noexcept : fd_(other.Release()) {}
  OpenFile& operator=(OpenFile&& other) noexcept {
    OpenFile gone(std::exchange(fd_, other.Release()));
    return *this;
  }
  int fd() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // False when the close reports that written data did not reach the file.
  bool Close() { return close(std::exchange(fd_, -1)) == 0; }
  // The descriptor, no longer closed by this.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
};

}  // namespace posix
