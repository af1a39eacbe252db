// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace hosts {

// An escape sequence a terminal sends for one of the PC's extended keys.
struct KeySequence {
  std::string_view bytes;
  uint8_t scan;
};

// What terminals send for the arrows and the editing keys, in every form in
// common use: ESC [ and ESC O with a letter (normal and application cursor
// modes, xterm and its kin), and ESC [ with a number and "~" (the VT220
// editing keys; 1 and 7 are Home, 4 and 8 End, as the Linux console, PuTTY,
// rxvt and tmux send them). A terminal whose TERM describes another one
// still sends one of these. No sequence is the start of another.
std::span<const KeySequence> KeySequences();

}  // namespace hosts
