// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/title_texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game_text.h"

namespace console {
namespace {

// Holds the title lines of both languages to the lengths that the title screen's fixed places
// need, and the epigraph halves to their indentation. Lengths are counted in code page 437, where
// a byte is a screen cell, so an accented letter counts once. Both languages must meet the same
// numbers, which lets either set stand in the same columns: a title of 26 between margins of 26
// and 28 fills a row of 80.
TEST(TitleTexts, EveryLineHasTheLengthOfItsPlace) {
  struct Case {
    const char* role;
    std::string_view text;
    std::size_t length;
  };
  const Case cases[] = {
      {"epigraph, first line", kSpanishTitleLines.epigraph_first_line, 33},
      {"epigraph, second line", kSpanishTitleLines.epigraph_second_line, 33},
      {"attribution", kSpanishTitleLines.epigraph_attribution, 11},
      {"presenter", kSpanishTitleLines.presenter, 17},
      {"conjunction", kSpanishTitleLines.conjunction, 1},
      {"co-presenter", kSpanishTitleLines.co_presenter, 4},
      {"presentation", kSpanishTitleLines.presentation, 9},
      {"title", kSpanishTitleLines.game_title, 26},
      {"subtitle", kSpanishTitleLines.subtitle, 24},
      {"English epigraph, first line", kEnglishTitleLines.epigraph_first_line, 33},
      {"English epigraph, second line", kEnglishTitleLines.epigraph_second_line, 33},
      {"English attribution", kEnglishTitleLines.epigraph_attribution, 11},
      {"English presenter", kEnglishTitleLines.presenter, 17},
      {"English conjunction", kEnglishTitleLines.conjunction, 1},
      {"English co-presenter", kEnglishTitleLines.co_presenter, 4},
      {"English presentation", kEnglishTitleLines.presentation, 9},
      {"English title", kEnglishTitleLines.game_title, 26},
      {"English subtitle", kEnglishTitleLines.subtitle, 24},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> bytes = testing_support::GameBytes(c.text);
    // There is no value when a character does not exist in the code page. ASSERT ends the test
    // there, before the size is read from an empty optional.
    ASSERT_TRUE(bytes.has_value()) << c.role << " outside code page 437: " << c.text;
    EXPECT_EQ(bytes->size(), c.length) << c.role << ": " << c.text;
  }
}

// Both halves have 33 cells, as the test above requires, so with no blank at the end they finish
// in the same column when they start in the same one. That length also means front and back are
// not called on an empty text.
TEST(TitleTexts, EpigraphHalvesAreIndentedAndEndTogether) {
  for (const std::string_view line :
       {kSpanishTitleLines.epigraph_first_line, kSpanishTitleLines.epigraph_second_line,
        kEnglishTitleLines.epigraph_first_line, kEnglishTitleLines.epigraph_second_line}) {
    EXPECT_EQ(line.front(), ' ') << line;
    EXPECT_NE(line.back(), ' ') << line;
  }
}

}  // namespace
}  // namespace console
