// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <ctime>

#include "platform/host.h"

// Facts of the real machine shared by the hosts that run on it.
namespace hosts {

// What the process may still allocate: the available memory of the system,
// within the process's address-space and data limits.
uint64_t SystemFreeMemoryBytes();
platform::TimeOfDay SystemLocalTime();
// The monotonic clock that real time and waits are measured on, and a time
// on it or a duration as the system calls take them.
uint64_t MonotonicNs();
timespec TimespecOfNs(uint64_t ns);

}  // namespace hosts
