// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/text_table.h"

namespace platform {

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> arguments) {
  std::string filled;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool mark = text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
                      text[i + 2] == '}';
    const size_t index = mark ? static_cast<size_t>(text[i + 1] - '1') : 0;
    if (mark && index < arguments.size()) {
      filled += *(arguments.begin() + index);
      i += 2;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace platform
