// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string_view>

#include "hosts/keyboard/pc_keys.h"

namespace hosts {

// A web page's key event as the shared keyboard table takes it: `key` is the
// event's meaning in the layout ("ArrowUp", "Enter", "c"), `code` the key's
// place on the keyboard ("Numpad8", "KeyC").
PressedKey DomPressedKey(std::string_view key, std::string_view code, bool ctrl, bool alt, bool num_lock);

}  // namespace hosts
