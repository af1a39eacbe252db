// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "platform/host.h"

namespace hosts {

// The PC key for what curses' get_wch returned: a curses key code when
// `function_key`, else a character. Enter, Backspace, Esc, Tab and control
// characters arrive as their codes, Ctrl+C as a break, the arrows and the
// editing keys as code 0 and their scan codes, and every other character as
// its code page 437 code. Nothing for keys the PC has no code for.
std::optional<platform::KeyEvent> TranslateKey(bool function_key, uint32_t code);

// Teaches curses, for the terminal in force, the escape sequences for the
// arrows and the editing keys that its description of the terminal lacks (a
// TERM that names another terminal than the one in use), as key codes that
// TranslateKey knows.
void DefineKeySequences();

}  // namespace hosts
