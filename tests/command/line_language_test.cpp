// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/line_language.h"

#include <gtest/gtest.h>

#include <string>

#include "command/vocabulary.h"
#include "edition_chosen.h"

namespace {

using command::CommandCode;
using command::LineSource;
using console::Language;

// The word tables must be built before a line is prepared or a word looked up. The constructor
// runs again for each test, so building them twice in one process has to be harmless.
class LineLanguageTest : public ::testing::Test {
 protected:
  LineLanguageTest() { command::InitWordTables(); }
};

// Outside lines typed in the Spanish edition, the command word decides the language, and the
// edition decides when no command is known. So "xyzzy a la puerta" loses "la" when read as
// Spanish, but "a" when read as English.
TEST_F(LineLanguageTest, ALineIsReadInTheLanguageOfItsCommandWord) {
  struct Case {
    Language edition;
    LineSource source;
    std::string line;
    Language read_in;
    // The line after it was rewritten in place: capitals, with the articles and comments of the
    // language read in taken out.
    std::string prepared;
  };
  constexpr Language es = Language::Spanish;
  constexpr Language en = Language::English;
  constexpr LineSource typed = LineSource::Typed;
  constexpr LineSource replayed = LineSource::Replayed;
  const Case cases[] = {
      // Typed in the Spanish edition, every line is Spanish.
      {es, typed, "tomar la daga", es, "TOMAR DAGA"},
      {es, typed, "take the dagger", es, "TAKE THE DAGGER"},
      // Replayed there, an English command makes an English line.
      {es, replayed, "take the dagger", en, "TAKE DAGGER"},
      {es, replayed, "dar la bolsa a pordiosero", es, "DAR BOLSA A PORDIOSERO"},
      {es, replayed, "xyzzy a la puerta", es, "XYZZY A PUERTA"},
      // In the English edition, typed or replayed alike.
      {en, typed, "look at the mirror", en, "LOOK MIRROR"},
      {en, typed, "give a purse to the beggar", en, "GIVE PURSE TO BEGGAR"},
      {en, typed, "dar la bolsa a pordiosero", es, "DAR BOLSA A PORDIOSERO"},
      {en, replayed, "el tomar daga {comentario}", es, "TOMAR DAGA"},
      {en, replayed, "x mirror", en, "X MIRROR"},
      {en, typed, "xyzzy a la puerta", en, "XYZZY LA PUERTA"},
      {en, typed, "", en, ""},
      // A connector is no command: the Spanish "A" is an English article.
      {es, replayed, "a take dagger", en, "TAKE DAGGER"},
      {es, replayed, "con la daga", es, "CON DAGA"},
      {en, replayed, "con la daga", en, "CON LA DAGA"},
      {en, typed, "with the dagger", en, "WITH DAGGER"},
  };
  for (const Case& c : cases) {
    const testing_support::EditionChosen edition(c.edition);
    // A copy, because the call below changes the line it is given and the case is const.
    std::string line = c.line;
    EXPECT_EQ(command::PrepareCommandLine(line, c.source), c.read_in) << c.line;
    EXPECT_EQ(line, c.prepared) << c.line;
  }
}

TEST_F(LineLanguageTest, EnglishWordsCarryTheCodesOfTheirSpanishCounterparts) {
  struct Case {
    const char* word;
    CommandCode code;
  };
  using enum CommandCode;
  const Case cases[] = {
      {"enter", Atravesar},        {"go", Ir},           {"x", Observar},
      {"EXAMINE", Observar},       {"l", Mirar},         {"look", Mirar},
      {"i", Inventario},           {"inv", Inventario},  {"score", Porciento},
      {"percent", Porciento},      {"with", Con},        {"to", A},
      {"answering", Respondiendo}, {"saying", Diciendo}, {"all", Todo},
      {"undo", Deshacer},
  };
  for (const Case& c : cases) {
    // Lookup gives a plain number, which has to be cast before it can be compared with a code.
    EXPECT_EQ(static_cast<CommandCode>(command::EnglishVerbTable->Lookup(c.word)), c.code) << c.word;
  }
  // None of these may match: "at" and "the" are filler, "tomar" is Spanish, and "lookat" shows
  // that a word is matched whole and not by its beginning.
  for (const char* other : {"at", "the", "tomar", "q", "lookat"}) {
    EXPECT_EQ(command::EnglishVerbTable->Lookup(other), 0) << other;
  }
}

}  // namespace
