// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/world_tables.h"
#include "content/world_texts.h"

namespace content::world_texts {

struct NamedText {
  std::string name;  // the object's and what the text is to it
  std::string_view text;
};

// Every text of content::world_texts the game says, taken from where the
// game takes them: the rows of the world's objects, and the one object made
// during play, the chalice.
inline std::vector<NamedText> AllWorldTexts() {
  std::vector<NamedText> texts;
  for (const WorldRow& row : WorldRows()) {
    const std::string object = std::string(row.name) + " in room " + std::to_string(row.room);
    const std::pair<std::string_view, std::string_view> said[] = {
        {"description", row.description}, {"crossing", row.crossing_message},
        {"question", row.question},       {"request", row.request},
        {"advice", row.advice},           {"death", row.death_message},
    };
    for (const auto& [what, text] : said) {
      if (!text.empty()) texts.push_back({object + ", " + std::string(what), text});
    }
  }
  texts.push_back({"Cáliz in room 46, description", room46::kDescCaliz});
  return texts;
}

}  // namespace content::world_texts
