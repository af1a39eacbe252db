// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/title_texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/title_texts_english.h"
#include "game_text.h"

namespace console {
namespace {

TEST(TitleTexts, EveryLineHasTheLengthOfItsPlace) {
  struct Case {
    const char* role;
    std::string_view text;
    std::size_t length;
  };
  const Case cases[] = {
      {"epigraph, first line", kEpigraphFirstLine, 33},
      {"epigraph, second line", kEpigraphSecondLine, 33},
      {"attribution", kEpigraphAttribution, 11},
      {"presenter", kPresenterLine, 17},
      {"conjunction", kConjunctionLine, 1},
      {"co-presenter", kCoPresenterLine, 4},
      {"presentation", kPresentationLine, 9},
      {"title", kGameTitleLine, 26},
      {"subtitle", kSubtitleLine, 24},
      {"English epigraph, first line", english::kEpigraphFirstLine, 33},
      {"English epigraph, second line", english::kEpigraphSecondLine, 33},
      {"English attribution", english::kEpigraphAttribution, 11},
      {"English presenter", english::kPresenterLine, 17},
      {"English conjunction", english::kConjunctionLine, 1},
      {"English co-presenter", english::kCoPresenterLine, 4},
      {"English presentation", english::kPresentationLine, 9},
      {"English title", english::kGameTitleLine, 26},
      {"English subtitle", english::kSubtitleLine, 24},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> bytes = testing_support::GameBytes(c.text);
    ASSERT_TRUE(bytes.has_value()) << c.role << " outside code page 437: " << c.text;
    EXPECT_EQ(bytes->size(), c.length) << c.role << ": " << c.text;
  }
}

TEST(TitleTexts, EpigraphHalvesAreIndentedAndEndTogether) {
  for (const std::string_view line :
       {kEpigraphFirstLine, kEpigraphSecondLine, english::kEpigraphFirstLine, english::kEpigraphSecondLine}) {
    EXPECT_EQ(line.front(), ' ') << line;
    EXPECT_NE(line.back(), ' ') << line;
  }
}

}  // namespace
}  // namespace console
