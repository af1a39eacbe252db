// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/system/system_facts.h"

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace hosts {
namespace {

// The "Name: value kB" lines of a /proc file, in bytes, by name.
std::map<std::string, uint64_t> ProcFigures(std::istream& in) {
  std::map<std::string, uint64_t> figures;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key;
    uint64_t kilobytes = 0;
    std::string unit;
    if (fields >> key >> kilobytes >> unit && key.ends_with(':') && unit == "kB") {
      figures[key.substr(0, key.size() - 1)] = kilobytes * 1024;
    }
  }
  return figures;
}

// What the system could give the process: MemAvailable where the kernel
// reckons it, else the free memory and the caches it can drop; nothing when
// neither is known.
std::optional<uint64_t> SystemAvailable(const std::map<std::string, uint64_t>& meminfo) {
  if (auto available = meminfo.find("MemAvailable"); available != meminfo.end()) {
    return available->second;
  }
  auto free = meminfo.find("MemFree");
  if (free == meminfo.end()) return std::nullopt;
  uint64_t total = free->second;
  for (const char* cache : {"Buffers", "Cached", "SReclaimable"}) {
    if (auto figure = meminfo.find(cache); figure != meminfo.end()) total += figure->second;
  }
  return total;
}

uint64_t Figure(const std::map<std::string, uint64_t>& figures, const std::string& name) {
  auto figure = figures.find(name);
  return figure == figures.end() ? 0 : figure->second;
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

uint64_t FreeMemoryBytes(std::istream& meminfo, std::istream& process_status) {
  const std::optional<uint64_t> available = SystemAvailable(ProcFigures(meminfo));
  const std::map<std::string, uint64_t> process = ProcFigures(process_status);
  // A figure that cannot be known is no shortage: it leaves the others.
  return std::min({available.value_or(std::numeric_limits<uint64_t>::max()),
                   Room(Limit(RLIMIT_AS), Figure(process, "VmSize")),
                   Room(Limit(RLIMIT_DATA), Figure(process, "VmData"))});
}

uint64_t SystemFreeMemoryBytes() {
  std::ifstream meminfo("/proc/meminfo");
  std::ifstream process_status("/proc/self/status");
  return FreeMemoryBytes(meminfo, process_status);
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
