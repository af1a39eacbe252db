// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/text_folding.h"

#include <string_view>

#include "platform/letter_case.h"

namespace world {

std::string UpperCase(std::string text) {
  for (char& ch : text) ch = platform::CapitalLetter(ch);
  return text;
}

std::string FoldAccents(std::string text) {
  // Code page 437: á é í ó ú ñ Ñ.
  static constexpr std::string_view kAccented = "\xA0\x82\xA1\xA2\xA3\xA4\xA5";
  static constexpr std::string_view kPlain = "aeiounN";
  for (char& ch : text) {
    size_t at = kAccented.find(ch);
    if (at != std::string_view::npos) ch = kPlain[at];
  }
  return text;
}

}  // namespace world
