// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/awaited.h"

namespace testing_support {

// A wait in a few words, for comparing sequences of them: "none", "line",
// "line file" (a file's name), "key", "yesno", "menu <selected from 0>",
// "pager <first>-<last>/<count>".
inline std::string AwaitedText(const platform::Awaited& awaited) {
  using Kind = platform::Awaited::Kind;
  switch (awaited.kind) {
    case Kind::None:
      return "none";
    case Kind::Line:
      return awaited.reads_file_name ? "line file" : "line";
    case Kind::Key:
      return "key";
    case Kind::YesNo:
      return "yesno";
    case Kind::Menu:
      return "menu " + std::to_string(awaited.selected);
    case Kind::Pager:
      return "pager " + std::to_string(awaited.first_line) + "-" + std::to_string(awaited.last_line) + "/" +
             std::to_string(awaited.line_count);
  }
  return "?";
}

inline std::vector<std::string> AwaitedTexts(const std::vector<platform::Awaited>& waits) {
  std::vector<std::string> texts;
  for (const platform::Awaited& awaited : waits) texts.push_back(AwaitedText(awaited));
  return texts;
}

}  // namespace testing_support
