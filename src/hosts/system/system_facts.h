// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <ctime>
#include <istream>

#include "platform/host.h"

// Facts of the real machine shared by the hosts that run on it.
namespace hosts {

// What the process may still allocate: the available memory of the system,
// within the process's address-space and data limits. A figure that cannot
// be read (no /proc, a kernel without MemAvailable) falls back to what can
// be known; when nothing can, there is no limit.
uint64_t SystemFreeMemoryBytes();
// The same from the text of /proc/meminfo and /proc/self/status.
uint64_t FreeMemoryBytes(std::istream& meminfo, std::istream& process_status);
platform::TimeOfDay SystemLocalTime();
// The monotonic clock that real time and waits are measured on, and a time
// on it or a duration as the system calls take them.
uint64_t MonotonicNs();
timespec TimespecOfNs(uint64_t ns);

}  // namespace hosts
