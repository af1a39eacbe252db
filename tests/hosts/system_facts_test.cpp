// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/system/system_facts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

constexpr uint64_t kKb = 1024;

uint64_t FreeMemory(const std::string& meminfo, const std::string& process_status = "") {
  std::istringstream meminfo_in(meminfo);
  std::istringstream status_in(process_status);
  return hosts::FreeMemoryBytes(meminfo_in, status_in);
}

// The test runs without address-space or data limits, so the system's figure decides.
TEST(SystemFactsTest, FreeMemoryIsWhatTheSystemCanGiveByTheBestFigureKnown) {
  struct Case {
    const char* meminfo;
    uint64_t free_bytes;
  };
  const Case cases[] = {
      {"MemTotal: 9000 kB\nMemFree: 100 kB\nMemAvailable: 500 kB\nCached: 300 kB\n", 500 * kKb},
      // A kernel without MemAvailable: the free memory and the caches it can drop.
      {"MemTotal: 9000 kB\nMemFree: 100 kB\nBuffers: 20 kB\nCached: 30 kB\nSReclaimable: 5 kB\n", 155 * kKb},
      {"MemFree: 100 kB\n", 100 * kKb},
  };
  for (const Case& c : cases) EXPECT_EQ(FreeMemory(c.meminfo), c.free_bytes) << c.meminfo;
}

TEST(SystemFactsTest, AFigureThatCannotBeReadIsNoShortage) {
  for (const char* meminfo : {"", "MemTotal: 9000 kB\n", "garbage\n\n"}) {
    EXPECT_GT(FreeMemory(meminfo), uint64_t{1} << 40) << meminfo;
  }
  EXPECT_GT(FreeMemory("", "VmSize: 1000 kB\nVmData: 500 kB\n"), uint64_t{1} << 40);
}

}  // namespace
