// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/epilogue_texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game_text.h"

namespace content {
namespace {

using testing_support::GameBytes;

TEST(EpilogueTexts, EveryTextHasItsLengthAndNoLineBreak) {
  // The lengths count bytes of code page 437, one for each character, not the UTF-8 bytes of the
  // source. An accented letter therefore counts once.
  const struct {
    std::string_view what;
    std::string_view text;
    std::size_t length;
  } cases[] = {
      {"heading", kSpanishEpilogue.heading, 38},
      {"paragraph 1", kSpanishEpilogue.paragraphs[0], 48},
      {"paragraph 2", kSpanishEpilogue.paragraphs[1], 252},
      {"paragraph 3", kSpanishEpilogue.paragraphs[2], 98},
      {"paragraph 4", kSpanishEpilogue.paragraphs[3], 247},
      {"question 1", kSpanishEpilogue.questions[0], 63},
      {"question 2", kSpanishEpilogue.questions[1], 61},
      {"question 3", kSpanishEpilogue.questions[2], 45},
      {"question 4", kSpanishEpilogue.questions[3], 28},
      {"meaning", kSpanishEpilogue.meaning, 175},
      {"remark", kSpanishEpilogue.remark, 50},
      {"signature", kSpanishEpilogue.signature, 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what));
    const std::optional<std::string> bytes = GameBytes(c.text);
    // This stops the whole test, not just this case, because the checks below dereference the
    // result.
    ASSERT_TRUE(bytes.has_value()) << "outside code page 437";
    EXPECT_EQ(bytes->size(), c.length);
    EXPECT_EQ(bytes->find_first_of("\r\n"), std::string::npos);
  }
}

TEST(EpilogueTexts, HeadingAndSignatureStandAtTheirIndents) {
  // The 31 spaces and the 7 letters make up the 38 bytes that the length table expects.
  EXPECT_EQ(kSpanishEpilogue.heading, std::string(31, ' ') + "EPILOGO");
  ASSERT_GT(kSpanishEpilogue.signature.size(), 55u);
  // With the expected length of 64, an indent of 55 leaves 9 characters for the signature itself.
  EXPECT_EQ(kSpanishEpilogue.signature.find_first_not_of(' '), 55u);
}

}  // namespace
}  // namespace content
