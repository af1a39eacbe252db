// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/help_texts_english.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game_text.h"

namespace console::english {
namespace {

using testing_support::GameBytes;
using testing_support::HasStrayControl;
using testing_support::MentionsWord;

struct TextPair {
  const char* name;
  std::span<const std::string_view> spanish;
  std::span<const std::string_view> english;
};

const TextPair kTexts[] = {
    {"IntroductionText", console::IntroductionText, IntroductionText},
    {"AdviceText", console::AdviceText, AdviceText},
    {"PageAdviceText", console::PageAdviceText, PageAdviceText},
};

// The English screens keep the Spanish layout: each line a row no wider than
// the widest Spanish one, empty where the Spanish is empty, so that the
// paragraphs, the headings and the pages fall where they fall in Spanish.
// The English text is plain ASCII but for the Spanish text's own drawing
// characters.
TEST(EnglishHelpTexts, KeepTheSpanishLayoutInPlainText) {
  for (const TextPair& text : kTexts) {
    std::size_t widest_spanish = 0;
    for (std::string_view line : text.spanish)
      widest_spanish = std::max(widest_spanish, GameBytes(line)->size());
    for (std::size_t i = 0; i < text.english.size(); ++i) {
      const std::string_view line = text.english[i];
      SCOPED_TRACE(testing::Message() << text.name << " line " << i + 1 << ": " << line);
      const std::optional<std::string> bytes = GameBytes(line);
      ASSERT_TRUE(bytes.has_value()) << "outside code page 437";
      EXPECT_LE(bytes->size(), widest_spanish);
      EXPECT_FALSE(HasStrayControl(*bytes));
      EXPECT_EQ(bytes->find('\r'), std::string::npos);
      EXPECT_EQ(line.empty(), text.spanish[i].empty());
      for (char byte : *bytes) {
        const auto code = static_cast<unsigned char>(byte);
        // ■ ─ · : the bullets and the fraction of the progress formula.
        EXPECT_TRUE(code < 0x80 || code == 0xFE || code == 0xC4 || code == 0xFA) << "byte " << int{code};
      }
    }
  }
}

TEST(EnglishHelpTexts, AdviceNamesEveryEnglishCommandWordKeyAndOption) {
  const std::string_view words[] = {
      // command and connecting words, and the articles that are dropped
      "ENTER", "GO", "CROSS", "TAKE", "GET", "DROP", "LEAVE", "ALL", "OPEN", "WITH", "SAYING", "ANSWERING",
      "KILL", "ATTACK", "EXAMINE", "X", "LOOK", "L", "READ", "INSPECT", "BREAK", "FORCE", "SMASH", "ASK",
      "QUESTION", "INVENTORY", "INV", "I", "OFFER", "GIVE", "TO", "QUIT", "END", "RUN", "SAVE", "SCORE",
      "PERCENT", "WEIGH", "UNDO", "THE", "A", "AN", "TRAVEL.TRK", "/I",
      // keys, as an English keyboard labels them
      "Left", "Right", "Home", "End", "Ins", "Del", "Backspace", "Esc", "Enter", "Up", "Down", "PgUp",
      "Ctrl+Break", "Ctrl+C",
      // options of this program
      "--lang=en|es", "--lang=en", "--plain", "--window", "--integer-scale", "--mute",
      "--display=vga|ega|cga|mono", "--transcript", "--screenshot", "--help", "--version", "--continue",
      "--colors=dos|ansi"};
  for (std::string_view word : words) EXPECT_TRUE(MentionsWord(AdviceText, word)) << word;
}

}  // namespace
}  // namespace console::english
