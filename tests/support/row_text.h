// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

#include "platform/cp437.h"
#include "platform/text_screen.h"

namespace testing_support {

// The characters of one row (1-based) of a screen, as UTF-8.
inline std::string RowText(const platform::TextScreen& screen, int row) {
  std::string cp437;
  for (int column = 0; column < platform::kScreenColumns; ++column) {
    cp437 += static_cast<char>(screen.At(column, row - 1).ch);
  }
  return platform::Utf8FromCp437(cp437);
}

}  // namespace testing_support
