// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/keyboard/typed_text.h"

#include <optional>

#include "platform/cp437.h"

namespace hosts {

void AppendTypedText(std::string_view utf8, std::deque<platform::Key>& keys) {
  size_t pos = 0;
  while (pos < utf8.size()) {
    std::optional<char32_t> ch = platform::DecodeUtf8(utf8, pos);
    if (!ch) break;
    std::optional<uint8_t> code = platform::UnicodeToCp437(*ch);
    // A letter without a usable code is skipped and the loop goes on, whereas a failed decode
    // above ends it, keeping the keys already appended.
    if (code && *code >= 0x20 && *code != 0x7F) keys.push_back(platform::CharKey(*code));
  }
}

}  // namespace hosts
