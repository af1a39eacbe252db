#pragma once

#include <cstdint>

#include "platform/host.h"

// Facts of the real machine shared by the hosts that run on it.
namespace hosts {

// What the process may still allocate: the available memory of the system,
// within the process's address-space and data limits.
uint64_t SystemFreeMemoryBytes();
platform::TimeOfDay SystemLocalTime();

}  // namespace hosts
