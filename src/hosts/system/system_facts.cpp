// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/system/system_facts.h"

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <limits>
#include <string>

namespace hosts {
namespace {

// A value in kB from a /proc file of "Name: value kB" lines; 0 when absent.
uint64_t ProcKilobytes(const char* path, const std::string& name) {
  std::ifstream in(path);
  std::string key;
  uint64_t value = 0;
  std::string unit;
  while (in >> key >> value) {
    std::getline(in, unit);
    if (key == name + ":") return value;
  }
  return 0;
}

uint64_t Limit(int resource) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
    return std::numeric_limits<uint64_t>::max();
  }
  return limit.rlim_cur;
}

uint64_t Room(uint64_t limit, uint64_t used) { return limit > used ? limit - used : 0; }

}  // namespace

uint64_t SystemFreeMemoryBytes() {
  uint64_t available = ProcKilobytes("/proc/meminfo", "MemAvailable") * 1024;
  uint64_t virtual_size = ProcKilobytes("/proc/self/status", "VmSize") * 1024;
  uint64_t data_size = ProcKilobytes("/proc/self/status", "VmData") * 1024;
  return std::min({available, Room(Limit(RLIMIT_AS), virtual_size),
                   Room(Limit(RLIMIT_DATA), data_size)});
}

platform::TimeOfDay SystemLocalTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

uint64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000 + static_cast<uint64_t>(now.tv_nsec);
}

timespec TimespecOfNs(uint64_t ns) {
  return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

}  // namespace hosts
