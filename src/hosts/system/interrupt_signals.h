// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <csignal>

namespace hosts {

// The signals by which the system asks a program to end: Ctrl+C, a kill and
// a hang-up. The hosts that catch them take each one as Ctrl+Break, so the
// game says its message and ends with 1 (and its recovery trace is kept).
inline constexpr std::array<int, 3> kInterruptSignals = {SIGINT, SIGTERM, SIGHUP};

}  // namespace hosts
