// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/help_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/edition.h"
#include "console/help_texts_english.h"
#include "game_text.h"

namespace console {
namespace {

using testing_support::GameBytes;
using testing_support::HasStrayControl;
using testing_support::MentionsWord;

TEST(HelpTexts, EveryLineFitsOneRowInCodePage437) {
  struct Case {
    const char* name;
    std::span<const std::string_view> lines;
    std::size_t longest;
  };
  // The longest width is compared exactly, not just as a limit, so an edit that changes the widest
  // line must update its number here.
  const Case cases[] = {
      {"IntroductionText", IntroductionText, 77},
      {"AdviceText", AdviceText, 80},
  };
  for (const Case& c : cases) {
    std::size_t longest = 0;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      SCOPED_TRACE(testing::Message() << c.name << " line " << i + 1 << ": " << c.lines[i]);
      // Width is measured after conversion, because an accented letter takes two bytes in UTF-8
      // but one column on the screen. A line that cannot be converted gives no value, so the
      // assertion must come before the value is used.
      const std::optional<std::string> line = GameBytes(c.lines[i]);
      ASSERT_TRUE(line.has_value()) << "outside code page 437";
      longest = std::max(longest, line->size());
      EXPECT_LE(line->size(), 80u);
      // A line is one row: no control character, not even a line break.
      EXPECT_FALSE(HasStrayControl(*line));
      EXPECT_EQ(line->find('\r'), std::string::npos);
    }
    EXPECT_EQ(longest, c.longest) << c.name;
  }
}

// The number of empty lines at the start and at the end of a text.
std::pair<std::size_t, std::size_t> EmptyMargins(std::span<const std::string_view> lines) {
  // Only a line of length zero counts as empty; one made of blanks does not.
  const auto is_empty = [](std::string_view line) { return line.empty(); };
  const auto first = std::find_if_not(lines.begin(), lines.end(), is_empty);
  // The reverse iterators count from the end. For the lines "", "a", "", "" the result is 1 and 2.
  // A text with nothing but empty lines would give its full length twice.
  const auto last = std::find_if_not(lines.rbegin(), lines.rend(), is_empty);
  return {static_cast<std::size_t>(first - lines.begin()), static_cast<std::size_t>(last - lines.rbegin())};
}

TEST(HelpTexts, TextsOpenAndCloseWithTheirEmptyLines) {
  // One empty line opens each text; two close the introduction and four the advice.
  EXPECT_EQ(EmptyMargins(IntroductionText), std::make_pair(std::size_t{1}, std::size_t{2}));
  EXPECT_EQ(EmptyMargins(AdviceText), std::make_pair(std::size_t{1}, std::size_t{4}));
}

TEST(HelpTexts, AdviceHeadingsAndRulesComeInOrder) {
  struct Marker {
    std::string_view text;
    bool whole_line;  // otherwise the line only begins with it
  };
  // The leading blank of the later headings is part of the text compared. The rules are matched by
  // their beginning because the rule itself follows on the same line.
  const Marker markers[] = {
      {"Gran Método Infalible Para Resolver Morvandias:", true},
      {"Regla 1:", false},
      {"Regla 2:", false},
      {"Regla 3:", false},
      {"Regla 4:", false},
      {"Regla 5:", false},
      {"Regla 6:", false},
      {"Regla 7:", false},
      {"Regla 8:", false},
      {"A continuación se explicarán todos los aspectos del vocabulario:", true},
      {" El editor de comandos:", true},
      {" Requerimientos técnicos:", true},
      {" Terminaremos con el comercial de siempre:", true},
  };
  // The search goes on from the last hit and never starts over, so a heading that is present but
  // too early counts as missing.
  auto from = AdviceText.begin();
  for (const Marker& marker : markers) {
    from = std::find_if(from, AdviceText.end(), [&](std::string_view line) {
      return marker.whole_line ? line == marker.text : line.starts_with(marker.text);
    });
    // This has to be fatal, since stepping past the end below would be undefined.
    ASSERT_NE(from, AdviceText.end()) << "missing or out of order: " << marker.text;
    // Stepping over the hit makes the next marker stand on a later line.
    ++from;
  }
}

TEST(HelpTexts, AdviceNamesEveryCommandWordKeyAndOption) {
  // The list is written by hand and not drawn from the parser's vocabulary, so a new command word
  // or option is checked only once it is added here.
  const std::vector<std::string_view> words = {
      // command and connecting words
      "ATRAVESAR",
      "IR",
      "CRUZAR",
      "TOMAR",
      "COGER",
      "SOLTAR",
      "DEJAR",
      "TODO",
      "ABRIR",
      "CON",
      "DICIENDO",
      "RESPONDIENDO",
      "MATAR",
      "ASESINAR",
      "OBSERVAR",
      "MIRAR",
      "LEER",
      "VER",
      "ROMPER",
      "FORZAR",
      "DESTROZAR",
      "PREGUNTAR",
      "INTERROGAR",
      "INVENTARIO",
      "REGALAR",
      "DAR",
      "A",
      "ABANDONAR",
      "TERMINAR",
      "EJECUTAR",
      "SALVAR",
      "PORCIENTO",
      "PESAR",
      "DESHACER",
      // words that are dropped, the default trace and the silent replay
      "EL",
      "LA",
      "AL",
      "POR",
      "TRAVEL.TRK",
      "/I",
      // keys
      "Izquierda",
      "Derecha",
      "Inicio",
      "Fin",
      "Ins",
      "Supr",
      "Retroceso",
      "Esc",
      "Intro",
      "Arriba",
      "Abajo",
      "RePág",
      "Ctrl+Break",
      "Ctrl+C",
      // options of this program
      "--plain",
      "--window",
      "--integer-scale",
      "--mute",
      "--display=vga|ega|cga|mono",
      "--transcript",
      "--screenshot",
      "--help",
      "--version",
      "--continue",
      "--colors=dos|ansi",
  };
  for (std::string_view word : words) {
    EXPECT_TRUE(MentionsWord(AdviceText, word)) << word;
  }
}

// The texts of each edition, and the names the page gives its buttons and
// its menu in that edition's language.
struct EditionTexts {
  const char* name;
  console::Language language;
  // The spans only refer to the text arrays and own nothing. The address comparisons further down
  // rely on this.
  std::span<const std::string_view> introduction;
  std::span<const std::string_view> advice;
  // This runs parallel to advice: the line at an index in one is compared with the line at the
  // same index in the other.
  std::span<const std::string_view> page_advice;
  std::vector<std::string_view> page_words;
};

const EditionTexts kEditions[] = {
    {"Spanish",
     Language::Spanish,
     IntroductionText,
     AdviceText,
     PageAdviceText,
     {"Abrir rastro...", "Reproducir sin mostrarlo (/I)", "Descargar rastro", "Continuar partida",
      "Vista de texto", "Vista de pantalla", "menú"}},
    {"English",
     Language::English,
     english::IntroductionText,
     english::AdviceText,
     english::PageAdviceText,
     {"Open trace...", "Play without showing it (/I)", "Download trace", "Continue game", "Text view",
      "Screen view", "menu"}},
};

TEST(HelpTexts, ThePagesAdviceDiffersOnlyWhereItSpeaksOfThePage) {
  for (const EditionTexts& edition : kEditions) {
    SCOPED_TRACE(edition.name);
    // The lines that differ, and every line on one row.
    std::vector<std::size_t> differing;
    // One index runs through both versions of the advice, so each must have kAdviceLineCount
    // lines.
    for (std::size_t i = 0; i < kAdviceLineCount; ++i) {
      SCOPED_TRACE(testing::Message() << "line " << i + 1 << ": " << edition.page_advice[i]);
      const std::optional<std::string> line = GameBytes(edition.page_advice[i]);
      ASSERT_TRUE(line.has_value()) << "outside code page 437";
      EXPECT_LE(line->size(), 80u);
      EXPECT_FALSE(HasStrayControl(*line));
      // The lines are compared by content. Both editions must come to the same total of 19, so a
      // changed or added page line in one needs its counterpart in the other.
      if (edition.page_advice[i] != edition.advice[i]) differing.push_back(i);
    }
    // EJECUTAR's start-up lines, TERMINAR's last two, the technical notes.
    EXPECT_EQ(differing.size(), 3u + 2u + 14u);
    const std::span<const std::string_view> page = edition.page_advice;
    // A word passes if it occurs in at least one line, wherever that is.
    for (std::string_view word : edition.page_words) {
      EXPECT_TRUE(std::any_of(page.begin(), page.end(), [&](std::string_view line) {
        return line.find(word) != std::string_view::npos;
      })) << word;
    }
    // Option names begin with two hyphens, and "morvandia " with its blank is how a typed command
    // would begin. Neither may be left over in the page's version.
    for (std::string_view line : page) {
      EXPECT_EQ(line.find("--"), std::string_view::npos) << line;
      EXPECT_EQ(line.find("morvandia "), std::string_view::npos) << line;
    }
  }
}

TEST(HelpTexts, TheAdviceShownIsChosenOnceAndShownInTheEditionsLanguage) {
  for (const EditionTexts& edition : kEditions) {
    SCOPED_TRACE(edition.name);
    ChooseEdition(edition.language);
    // Addresses are compared, not contents, which proves that the very array of this edition is
    // handed out and not an equal copy.
    EXPECT_EQ(ChosenIntroduction().data(), edition.introduction.data());
    EXPECT_EQ(ChosenAdvice().data(), edition.advice.data());
    // The choice of reader and the choice of edition are separate: this changes the advice and
    // leaves the language as it is.
    ChooseAdvice(AdviceFor::Page);
    EXPECT_EQ(ChosenAdvice().data(), edition.page_advice.data());
    // Besides being checked, this puts the command-line advice back. The next edition's first
    // check expects it, because choosing an edition does not reset it.
    ChooseAdvice(AdviceFor::CommandLine);
    EXPECT_EQ(ChosenAdvice().data(), edition.advice.data());
  }
  // The edition is shared by the whole process, so Spanish is restored for the tests that run
  // later.
  ChooseEdition(Language::Spanish);
}

// Whether a line is laid out for the eye: a gap of three blanks or more
// after its first word, or a character that draws boxes.
bool LaidOutForTheEye(std::string_view line) {
  // The indent is skipped before a gap is looked for. "    Regla" is thus plain text, while "Esc
  // borra" counts as laid out. A line of blanks alone goes on to the test for drawing characters.
  const std::size_t text = line.find_first_not_of(' ');
  if (text != std::string_view::npos && line.find("   ", text) != std::string_view::npos) return true;
  // Each drawing character takes several bytes in UTF-8, so it is searched for as a string and not
  // as a single char.
  return line.find("─") != std::string_view::npos || line.find("│") != std::string_view::npos;
}

TEST(HelpTexts, EveryLineLaidOutForTheEyeHasItsSentenceInTheTextsThePageShows) {
  for (const EditionTexts& edition : kEditions) {
    SCOPED_TRACE(edition.name);
    ChooseEdition(edition.language);
    // The lines belong to the edition chosen at the time of the call. The reference is used after
    // the edition changes back, so it must stay valid and keep its content.
    const std::vector<SpokenLines>& spoken = SpokenHelpLines();
    // Spanish is restored at once, because a fatal assertion below would leave the test before a
    // later reset.
    ChooseEdition(Language::Spanish);
    const std::span<const std::string_view> page = edition.page_advice;
    // This gathers the lines of all groups, for the search in the other direction at the end.
    std::vector<std::string_view> covered;
    for (const SpokenLines& group : spoken) {
      covered.insert(covered.end(), group.shown.begin(), group.shown.end());
      EXPECT_FALSE(group.spoken.empty());
      // The sentence that replaces laid-out lines must not depend on layout itself.
      EXPECT_FALSE(LaidOutForTheEye(group.spoken)) << group.spoken;
      // The group's lines stand one after the other in the page's advice.
      const auto first = std::find(page.begin(), page.end(), group.shown.front());
      ASSERT_NE(first, page.end()) << group.shown.front();
      // std::equal reads as many page lines as the group has, so enough must remain after the
      // first. The search stops at the first equal line, so a group cannot begin with a line that
      // already stands earlier in the page's advice.
      ASSERT_LE(group.shown.size(), static_cast<std::size_t>(page.end() - first));
      EXPECT_TRUE(std::equal(group.shown.begin(), group.shown.end(), first)) << group.shown.front();
    }
    // The introduction is searched too, while the command-line advice is left out.
    for (std::span<const std::string_view> text : {page, edition.introduction}) {
      for (std::string_view line : text) {
        // Plain lines need no sentence, though a group may include them.
        if (!LaidOutForTheEye(line)) continue;
        EXPECT_NE(std::find(covered.begin(), covered.end(), line), covered.end())
            << "no sentence for: " << line;
      }
    }
  }
}

}  // namespace
}  // namespace console
