// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/system/wait_deadline.h"

#include <gtest/gtest.h>

namespace {

constexpr uint64_t kMs = 1'000'000;
constexpr uint64_t kStart = 1'000 * kMs;

TEST(WaitDeadlineTest, LateWakeUpsAreMadeUpByTheNextWait) {
  hosts::WaitDeadline deadline;
  EXPECT_EQ(deadline.Next(kStart, 5), kStart + 5 * kMs);
  // Woken 1 ms late: the next wait still ends 2 ms after the first's end.
  EXPECT_EQ(deadline.Next(kStart + 6 * kMs, 2), kStart + 7 * kMs);
  // Behind by up to the allowed lag, still counted from the deadline.
  EXPECT_EQ(deadline.Next(kStart + 7 * kMs + hosts::WaitDeadline::kMaxLagNs, 3), kStart + 10 * kMs);
}

TEST(WaitDeadlineTest, AfterAPauseOrABrokenWaitTheNextCountsFromNow) {
  hosts::WaitDeadline deadline;
  deadline.Next(kStart, 5);
  uint64_t later = kStart + 5 * kMs + hosts::WaitDeadline::kMaxLagNs + 1;
  EXPECT_EQ(deadline.Next(later, 2), later + 2 * kMs);

  deadline.Next(later, 100);
  deadline.EndedAt(later + 10 * kMs);
  EXPECT_EQ(deadline.Next(later + 10 * kMs, 1), later + 11 * kMs);
}

TEST(WaitDeadlineTest, MillisecondsUntilAWakeUpAreRoundedUpSoTheWaitIsNotShort) {
  const struct {
    uint64_t wake_ns;
    uint64_t ms;
  } cases[] = {
      {kStart, 0}, {kStart + 1, 1}, {kStart + kMs, 1}, {kStart + kMs + 1, 2}, {kStart + 267 * kMs, 267}};
  for (const auto& c : cases) EXPECT_EQ(hosts::MsUntil(kStart, c.wake_ns), c.ms) << c.wake_ns - kStart;
}

}  // namespace
