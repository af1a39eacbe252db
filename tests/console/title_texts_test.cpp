#include "console/title_texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

namespace console {
namespace {

// Characters of a UTF-8 text: every byte that does not continue a
// multi-byte sequence starts one.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char byte : text) {
    if ((byte & 0xC0) != 0x80) ++count;
  }
  return count;
}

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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharacterCount(c.text), c.length) << c.role << ": " << c.text;
  }
}

TEST(TitleTexts, EpigraphHalvesAreIndentedAndEndTogether) {
  EXPECT_EQ(kEpigraphFirstLine.front(), ' ');
  EXPECT_EQ(kEpigraphSecondLine.front(), ' ');
  EXPECT_NE(kEpigraphFirstLine.back(), ' ');
  EXPECT_NE(kEpigraphSecondLine.back(), ' ');
}

}  // namespace
}  // namespace console
