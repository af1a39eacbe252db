// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "platform/awaited.h"

namespace hosts {

// What the program waits for, as the page's script takes it: a kind
// ("none", "line", "key", "menu", "pager", "yesno") and its details as a
// JSON object, texts in UTF-8.
struct AwaitedNotice {
  std::string kind;
  std::string detail_json;
  friend bool operator==(const AwaitedNotice&, const AwaitedNotice&) = default;
};

AwaitedNotice NoticeOf(const platform::Awaited& awaited);

// The text as a JSON string, quotes included.
std::string JsonString(std::string_view utf8);

}  // namespace hosts
