// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hosts {

// The wake-up time of a wait that only an event ends.
inline constexpr uint64_t kNeverNs = std::numeric_limits<uint64_t>::max();

// The whole milliseconds from `now_ns` to `wake_ns`, rounded up, so that a
// wait of them does not end before `wake_ns`.
constexpr uint64_t MsUntil(uint64_t now_ns, uint64_t wake_ns) {
  return (wake_ns - now_ns + 999'999) / 1'000'000;
}

// The running deadline of consecutive waits on a monotonic clock. Each wait
// ends its delay after the end of the one before, not after the moment it
// was asked for, so a long run of short waits keeps to its total however
// late each wake-up is. After a pause (the deadline behind the clock by more
// than kMaxLagNs) the next wait counts from now.
class WaitDeadline {
 public:
  static constexpr uint64_t kMaxLagNs = 50'000'000;

  // The moment the wait of `delay_ms` asked for at `now_ns` ends.
  uint64_t Next(uint64_t now_ns, uint32_t delay_ms) {
    if (deadline_ns_ + kMaxLagNs < now_ns) deadline_ns_ = now_ns;
    deadline_ns_ += uint64_t{delay_ms} * 1'000'000;
    return deadline_ns_;
  }

  // A wait that ended early (a break) leaves no time owed to the next one.
  void EndedAt(uint64_t now_ns) { deadline_ns_ = std::min(deadline_ns_, now_ns); }

 private:
  uint64_t deadline_ns_ = 0;
};

}  // namespace hosts
