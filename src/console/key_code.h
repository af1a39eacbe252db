// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

namespace console {

// Reads a key and gives its character code, or the scan code of an extended
// key, as the menu and the pager compare keys. Both kinds share one range, so
// a letter acts as the cursor key whose scan code it equals.
uint8_t ReadKeyCode();

// Reads the key that answers a yes-or-no question and tells the screen
// observers the answer: the edition's yes key (S, or Y in English) in
// either case is yes, any other key no. An extended key is no, its scan
// code left for the next read.
bool ReadYesOrNo();

}  // namespace console
