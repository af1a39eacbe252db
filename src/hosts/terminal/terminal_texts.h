// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

namespace hosts {

// What the terminal host says of its own, UTF-8, in the game's language.
// The refusals go into the error it throws; {1} in them stands for the
// terminal's name (TERM).
struct TerminalTexts {
  std::string no_terminal;          // the input or the output is no terminal
  std::string unusable;             // curses cannot start on it
  std::string unknown_terminal;     // curses does not know TERM
  std::string cannot_place_cursor;  // the terminal shows only a stream of characters
  std::string plain_advice;         // follows either of the two above
  // Drawn centred while the terminal is smaller than the screen.
  std::string too_small;
};

}  // namespace hosts
