// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/key_code.h"

#include "platform/machine.h"

namespace console {

// Drops the 0 that announces an extended key and returns the scan code behind it.
uint8_t ReadKeyCode() {
  const uint8_t code = platform::ConsoleReadKey();
  return code == 0 ? platform::ConsoleReadKey() : code;
}

}  // namespace console
