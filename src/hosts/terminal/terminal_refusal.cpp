// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/terminal/terminal_refusal.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>

#include "platform/text_table.h"

namespace hosts {

// Loads the description of TERM just long enough to look for its cursor-placing code. Passing
// `error` makes setupterm return on failure, where a null pointer would have it print a message
// and end the program.
std::optional<std::string> TerminalRefusal(int output_fd, const TerminalTexts& texts) {
  const char* term_variable = std::getenv("TERM");
  const std::string term = term_variable ? term_variable : "";
  int error = 0;
  if (setupterm(nullptr, output_fd, &error) != OK) {
    return platform::FillIn(texts.unknown_terminal, {term}) + texts.plain_advice;
  }
  const char* placing_code = tigetstr("cup");
  const bool addressable = placing_code != nullptr && placing_code != reinterpret_cast<char*>(-1);
  // Freed on both outcomes, once the code has been tested.
  del_curterm(cur_term);
  if (!addressable) return platform::FillIn(texts.cannot_place_cursor, {term}) + texts.plain_advice;
  return std::nullopt;
}

}  // namespace hosts
