// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/terminal/terminal_refusal.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>

namespace hosts {

// Loads the description of the terminal that TERM names, looks for its cursor-placing code and
// frees the description again.
std::optional<std::string> TerminalRefusal(int output_fd) {
  const char* term_variable = std::getenv("TERM");
  const std::string term = term_variable ? term_variable : "";
  const std::string advice = "; con la opción --plain se juega sin terminal.";
  int error = 0;
  // With an `error` to fill, setupterm returns on failure; given null, it would print a message
  // and end the program.
  if (setupterm(nullptr, output_fd, &error) != OK) {
    return "no se conoce el terminal \"" + term + "\"" + advice;
  }
  const char* placing_code = tigetstr("cup");
  const bool addressable = placing_code != nullptr && placing_code != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  if (!addressable) return "el terminal \"" + term + "\" no puede situar el cursor" + advice;
  return std::nullopt;
}

}  // namespace hosts
