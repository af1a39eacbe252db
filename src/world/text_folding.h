// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

namespace world {

// Only a to z become A to Z; every other code page 437 character stays.
std::string UpperCase(std::string text);
// á é í ó ú ñ Ñ become a e i o u n N; nothing else changes.
std::string FoldAccents(std::string text);

}  // namespace world
