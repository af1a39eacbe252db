// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace platform {

// The capital of a to z; every other code page 437 character, the accented
// letters among them, stays as it is.
constexpr char CapitalLetter(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

}  // namespace platform
