// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/console_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/screen_window.h"
#include "edition_chosen.h"
#include "platform/cp437.h"

namespace console {
namespace {

TEST(ConsoleTexts, EachKeyGivesItsSpanishTextAndInEnglishItsEnglishOne) {
  using enum ConsoleText;
  struct Case {
    ConsoleText key;
    const char* spanish;
    const char* english;
  };
  // Every key, in order: the Spanish as the game has always shown it.
  const Case cases[] = {
      {StatusTyping, "Escribiendo...", "Typing..."},
      {StatusReceiving, "Recibiendo...", "Receiving..."},
      {StatusLoading, "Cargando...", "Loading..."},
      {StatusStoring, "Almacenando...", "Storing..."},
      {StatusWaiting, "Esperando...", "Waiting..."},
      {StatusWorking, "Trabajando...", "Working..."},
      {MenuStart, "Comenzar", "Start"},
      {MenuIntroduction, "Introducción", "Introduction"},
      {MenuAdvice, "Consejos", "Advice"},
      {MenuQuit, "Terminar", "Quit"},
      {IntroductionHeading, "Introducción", "Introduction"},
      {AdviceHeading, "Consejos", "Advice"},
      {ReadBackHeading, "Texto de la partida", "Game text"},
      {ReadBackLeft, "Fin del texto de la partida.", "End of the game's text."},
      {LinesInView, "Líneas {1} a {2} de {3}", "Lines {1} to {2} of {3}"},
      {YesKey, "S", "Y"},
      {NoKey, "N", "N"},
      {YesWord, "Sí", "Yes"},
      {NoWord, "No", "No"},
  };
  // The loop below indexes the table up to kConsoleTextCount, so a key added without a row must
  // stop the test here.
  ASSERT_EQ(std::size(cases), kConsoleTextCount);
  for (size_t i = 0; i < kConsoleTextCount; ++i) {
    const Case& c = cases[i];
    // The key's value has to equal its row number, which catches a key that was inserted or moved
    // without its row.
    ASSERT_EQ(static_cast<size_t>(c.key), i);
    // The literals are UTF-8 while the texts hold code page 437 bytes, so the expected side is
    // converted first.
    EXPECT_EQ(Text(c.key).Bytes(), platform::Cp437FromUtf8(c.spanish)) << c.spanish;
    {
      // English lasts as long as this object. The inner block ends it, and the check after the
      // block shows that Text follows the edition at each call.
      const testing_support::EditionChosen english(console::Language::English);
      EXPECT_EQ(Text(c.key).Bytes(), platform::Cp437FromUtf8(c.english)) << c.english;
    }
    EXPECT_EQ(Text(c.key).Bytes(), platform::Cp437FromUtf8(c.spanish)) << "Spanish again: " << c.spanish;
  }
}

// A status word or a menu entry that outgrew its place would be cut short.
TEST(ConsoleTexts, StatusWordsMenuEntriesAndAnswerKeysFitTheirPlacesInBothEditions) {
  for (const bool in_english : {false, true}) {
    // The optional stays empty in the Spanish pass. In the English one it holds the edition until
    // the end of the pass.
    std::optional<testing_support::EditionChosen> english;
    if (in_english) english.emplace(console::Language::English);
    SCOPED_TRACE(in_english ? "English" : "Spanish");
    // These names are WindowStatus values here. In the test above, using enum made the same names
    // mean ConsoleText keys.
    for (WindowStatus status :
         {StatusTyping, StatusReceiving, StatusLoading, StatusStoring, StatusWaiting, StatusWorking}) {
      EXPECT_LE(StatusWord(status).size(), 14u) << StatusWord(status);
      // The label is a three-character lead and the word padded to 14. "Typing..." has 9
      // characters and gets 5 blanks; "Escribiendo..." fills all 14 and gets none.
      EXPECT_EQ(StatusLabel(status),
                " \x7F " + StatusWord(status) + std::string(14 - StatusWord(status).size(), ' '));
    }
    for (ConsoleText entry : {ConsoleText::MenuStart, ConsoleText::MenuIntroduction, ConsoleText::MenuAdvice,
                              ConsoleText::MenuQuit}) {
      // One byte is one screen column in code page 437, so "Introducción" counts 12, not the 13
      // bytes it takes in UTF-8.
      EXPECT_LE(Text(entry).Bytes().size(), 14u) << Text(entry).Bytes();
    }
    const std::string& yes = Text(ConsoleText::YesKey).Bytes();
    const std::string& no = Text(ConsoleText::NoKey).Bytes();
    // Both sizes are asserted before the first characters are read below.
    ASSERT_EQ(yes.size(), 1u);
    ASSERT_EQ(no.size(), 1u);
    // If both editions' answers shared one key, yes and no could not be told apart.
    EXPECT_NE(yes, no);
    for (char key : {yes[0], no[0]}) EXPECT_TRUE(key >= 'A' && key <= 'Z') << key;
  }
}

}  // namespace
}  // namespace console
