// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>

#include "hosts/terminal/terminal_texts.h"

namespace hosts {

// Why the terminal that TERM names cannot show the game, or nothing when it
// can: curses must know it, and it must put the cursor on any cell (a
// terminal such as TERM=dumb would only show a stream of characters). Asked
// before curses starts on `output_fd`, and leaves nothing of curses behind.
// Said with the texts given.
std::optional<std::string> TerminalRefusal(int output_fd, const TerminalTexts& texts);

}  // namespace hosts
