// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testing_support {

// Files may not grow past `bytes` for as long as this lasts, as on a full
// disk; the write that tries fails instead of ending the process. A
// program started meanwhile keeps the limit for its whole run.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 1) : previous_signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previous_signal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit previous_{};
  void (*previous_signal_)(int);
};

}  // namespace testing_support
