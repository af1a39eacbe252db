// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace console {

// The text without the blanks before and after it (blanks inside stay);
// empty when it holds nothing else.
std::string TrimBlanks(std::string_view text);

}  // namespace console
