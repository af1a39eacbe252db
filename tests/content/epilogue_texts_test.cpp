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

// The epilogue texts are checked for their length in code page 437 bytes, for the absence of line
// breaks, and for the indents of heading and signature. They hold no breaks of their own, so
// dividing them into lines is left to the code that says them.
TEST(EpilogueTexts, EveryTextHasItsLengthAndNoLineBreak) {
  const struct {
    std::string_view what;
    std::string_view text;
    std::size_t length;
  } cases[] = {
      {"heading", kEpilogueHeading, 38},
      {"paragraph 1", kEpilogueParagraphs[0], 48},
      {"paragraph 2", kEpilogueParagraphs[1], 252},
      {"paragraph 3", kEpilogueParagraphs[2], 98},
      {"paragraph 4", kEpilogueParagraphs[3], 247},
      {"question 1", kEpilogueQuestions[0], 63},
      {"question 2", kEpilogueQuestions[1], 61},
      {"question 3", kEpilogueQuestions[2], 45},
      {"question 4", kEpilogueQuestions[3], 28},
      {"meaning", kEpilogueMeaning, 175},
      {"remark", kEpilogueRemark, 50},
      {"signature", kEpilogueSignature, 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what));
    const std::optional<std::string> bytes = GameBytes(c.text);
    // The test ends here if a character has no code page 437 byte, because the checks below read
    // the result.
    ASSERT_TRUE(bytes.has_value()) << "outside code page 437";
    EXPECT_EQ(bytes->size(), c.length);
    EXPECT_EQ(bytes->find_first_of("\r\n"), std::string::npos);
  }
}

TEST(EpilogueTexts, HeadingAndSignatureStandAtTheirIndents) {
  // 31 blanks and the 7 letters make the 38 bytes listed for the heading.
  EXPECT_EQ(kEpilogueHeading, std::string(31, ' ') + "EPILOGO");
  ASSERT_GT(kEpilogueSignature.size(), 55u);
  // The signature is 64 bytes long, so 9 are left after its indent.
  EXPECT_EQ(kEpilogueSignature.find_first_not_of(' '), 55u);
}

}  // namespace
}  // namespace content
