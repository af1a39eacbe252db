// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/text_table.h"

#include <utility>

namespace platform {

namespace {

// The text with mark {n} replaced by argument(n - 1) where there are at
// least n arguments.
template <typename Argument>
std::string Filled(std::string_view text, size_t count, Argument argument) {
  std::string filled;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only one digit from 1 to 9 makes a mark, so {0} and {10} stay as text. The size test comes
    // before the reads beyond i.
    const bool mark = text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
                      text[i + 2] == '}';
    const size_t index = mark ? static_cast<size_t>(text[i + 1] - '1') : 0;
    // With two arguments, {3} has index 2 and fails here, so its characters are copied one by one.
    if (mark && index < count) {
      filled += argument(index);
      // Together with the loop's own step this passes the whole mark. Marks inside an inserted
      // argument are not replaced, since only text is scanned.
      i += 2;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> arguments) {
  return Filled(text, arguments.size(), [&](size_t i) { return *(arguments.begin() + i); });
}

Cp437Text FillIn(const Cp437Text& text, std::initializer_list<Cp437Text> arguments) {
  return Cp437Text::FromCp437(Filled(text.Bytes(), arguments.size(), [&](size_t i) -> const std::string& {
    return (arguments.begin() + i)->Bytes();
  }));
}

}  // namespace platform
