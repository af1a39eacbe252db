// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/word_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/vocabulary.h"
#include "platform/cp437.h"

namespace {

using command::ArticleTable;
using command::VerbTable;

// GoogleTest builds a fresh fixture for each test, so InitWordTables runs before every test body.
// The tests reach the tables through VerbTable and ArticleTable, which live outside the fixture. A
// test that scans must therefore call SetLine first, directly or through Words, and not count on
// where an earlier scan stopped.
class WordTableTest : public ::testing::Test {
 protected:
  WordTableTest() { command::InitWordTables(); }

  // Every word NextWord yields until the line is at its end; each call
  // must move the scan forward.
  static std::vector<std::string> Words(command::WordTable& table, const std::string& line) {
    // SetLine also puts the scan back at the start, so one table can serve case after case.
    table.SetLine(line);
    std::vector<std::string> words;
    while (!table.AtEnd()) {
      size_t before = table.Position();
      table.NextWord();
      words.push_back(table.CurrentWord());
      // Without this check a NextWord that did not advance would keep the loop running forever.
      // ADD_FAILURE is used because the fatal ASSERT macros only work in functions that return
      // void.
      if (table.Position() <= before) {
        ADD_FAILURE() << "the scan stood still at " << before << " in " << line;
        break;
      }
    }
    return words;
  }

  // The line is taken by value because PrepareLine rewrites its argument in place, which leaves
  // the const case tables untouched.
  static std::string Prepared(std::string line) {
    command::PrepareLine(line);
    return line;
  }
};

TEST_F(WordTableTest, SetLineNormalisesBlanksCommentsAndQuotes) {
  struct Case {
    std::string typed;
    std::string normalised;
  };
  // Leading blanks vanish, while an inner or trailing run shrinks to one blank. A comment takes
  // the blank after it along: "A{x} B" joins into "AB", but in "A {x} B" the blank before the
  // brace survives.
  const Case cases[] = {
      {"", ""},
      {"    ", ""},
      {"  ir   norte  ", "ir norte "},
      {"A{x} B", "AB"},
      {"A {x} B", "A B"},
      {"{todo comentario}", ""},
      {"di 'hola   mundo'   ya", "di 'hola   mundo' ya"},
      // The quote test comes first: a quote inside braces opens quoted text.
      {"a {'x} y", "a 'x} y"},
      // An unclosed quote keeps the rest of the line as typed.
      {"di 'hola  {x}  mundo", "di 'hola  {x}  mundo"},
  };
  for (const Case& c : cases) {
    VerbTable->SetLine(c.typed);
    EXPECT_EQ(VerbTable->Line(), c.normalised) << c.typed;
    // Positions count from 1, so even an empty line starts at 1.
    EXPECT_EQ(VerbTable->Position(), 1u) << c.typed;
  }
}

TEST_F(WordTableTest, NextWordTakesBlankDelimitedWordsAndQuotedTextsWithTheirQuotes) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  // A closing quote ends the word even with no blank after it, as in "'a'b c". A quote opens
  // quoted text only at the start of a word, so D'ARTAGNAN stays whole.
  const Case cases[] = {
      {"", {}},
      {"TOMAR", {"TOMAR"}},
      {"ABRIR PUERTA DICIENDO 'Hola mundo'", {"ABRIR", "PUERTA", "DICIENDO", "'Hola mundo'"}},
      {"'a'b c", {"'a'", "b", "c"}},
      {"D'ARTAGNAN", {"D'ARTAGNAN"}},
      {"''", {"''"}},
      // An opening quote without a closing one yields one empty word and
      // ends the scan.
      {"DI 'hola mundo", {"DI", ""}},
      {"'", {""}},
  };
  // Words asks AtEnd before it takes a word, so an empty line gives an empty list, whereas a lone
  // quote gives a list holding one empty word.
  for (const Case& c : cases) EXPECT_EQ(Words(*VerbTable, c.line), c.words) << c.line;
}

TEST_F(WordTableTest, CharactersOfNoClassAreSkippedBeforeAWordButNotWithinIt) {
  command::CharSet digits;
  for (char ch = '0'; ch <= '9'; ++ch) digits.set(static_cast<uint8_t>(ch));
  // The first set of the entry takes in all characters and the second takes the digits out again,
  // which leaves '7' without a class.
  const command::CharClassEntry classes[] = {{command::CharSet().set(), digits, 2}};
  const std::string_view words[] = {"AB"};
  command::WordTable table(words, classes, {'\'', '{', '}', ' '});
  EXPECT_EQ(table.CharClass('7').code, command::NO_CLASS);
  // "12" and "3" are skipped before their words, but the 4 stays inside "c4d". The final "56"
  // holds nothing that can start a word, so the scan runs to the end and yields an empty one.
  EXPECT_EQ(Words(table, "12ab 3c4d 56"), (std::vector<std::string>{"ab", "c4d", ""}));
}

TEST_F(WordTableTest, PositionStandsAfterTheWordAndTheBlankThatFollowsIt) {
  VerbTable->SetLine("ABRIR 'la puerta' YA");
  VerbTable->NextWord();
  // "ABRIR" and its blank fill positions 1 to 6, so the scan stands on the opening quote at 7.
  EXPECT_EQ(VerbTable->Position(), 7u);
  VerbTable->NextWord();
  EXPECT_EQ(VerbTable->CurrentWord(), "'la puerta'");
  // Position counts from 1 and substr from 0, hence the subtraction.
  EXPECT_EQ(VerbTable->Line().substr(VerbTable->Position() - 1), "YA");
  // A new line restarts the scan and keeps the word found last.
  VerbTable->SetLine("OTRA");
  EXPECT_EQ(VerbTable->CurrentWord(), "'la puerta'");
}

TEST_F(WordTableTest, AnEmptyLineIsAtItsEndAndYieldsAnEmptyWord) {
  VerbTable->SetLine("   ");
  EXPECT_TRUE(VerbTable->AtEnd());
  VerbTable->NextWord();
  EXPECT_EQ(VerbTable->CurrentWord(), "");
  EXPECT_TRUE(VerbTable->AtEnd());
}

TEST_F(WordTableTest, ALineOfTheFullLengthIsOneWordAndLongerLinesAreCut) {
  // A line holds at most 255 characters. Once it is read as one word, the position is 256, one
  // past the last character.
  const std::string full(255, 'x');
  VerbTable->SetLine(full + "yz");
  EXPECT_EQ(VerbTable->Line(), full);
  VerbTable->NextWord();
  EXPECT_EQ(VerbTable->CurrentWord(), full);
  EXPECT_EQ(VerbTable->Position(), 256u);
  EXPECT_TRUE(VerbTable->AtEnd());
}

TEST_F(WordTableTest, LookupFindsWholeWordsInAnyCaseOfAToZ) {
  struct Case {
    const command::WordTable* table;
    std::string word;
    int code;
  };
  // Code 0 means that the word was not found. Neither a mere beginning such as TOMA nor a longer
  // word such as TOMARLO counts as a match.
  const Case cases[] = {
      {VerbTable, "tomar", 3},
      {VerbTable, "TOMAR", 3},
      {VerbTable, "ToMaR", 3},
      {VerbTable, "TOMA", 0},
      {VerbTable, "TOMARLO", 0},
      {VerbTable, "", 0},
      {VerbTable, "ATRAVESAR", 1},
      {VerbTable, "con", 21},
      {VerbTable, "a", 22},
      {VerbTable, "DICIENDO", 26},
      {VerbTable, "todo", 32},
      {VerbTable, "PESAR", 33},
      {VerbTable, "'TOMAR'", 0},
      {ArticleTable, "la", 1},
      {ArticleTable, "AL", 4},
      {ArticleTable, "por", 3},
      {ArticleTable, platform::Cp437FromUtf8("él"), 0},
      {ArticleTable, "EL", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.table->Lookup(c.word), c.code) << c.word;
}

TEST_F(WordTableTest, EveryCharacterIsOfClassOne) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never reach 256.
  for (int ch = 0; ch < 256; ++ch) {
    command::CharClassResult found = VerbTable->CharClass(static_cast<uint8_t>(ch));
    // The fatal assertion ends the test on a wrong class before the members pointer is followed.
    ASSERT_EQ(found.code, 1) << ch;
    ASSERT_TRUE(found.members->test(static_cast<size_t>(ch))) << ch;
  }
}

TEST_F(WordTableTest, PrepareLineDropsArticlesCommentsAndBlanksAndFoldsAccents) {
  struct Case {
    std::string line;
    std::string prepared;
  };
  // Articles are looked up before accents are folded. In the other order "éL" would turn into "EL"
  // and be dropped. Only whole words are dropped, so LAS stays although it begins with LA.
  const Case cases[] = {
      // Upper-cased as the game does with a typed line, and as typed.
      {platform::Cp437FromUtf8("TOMAR  LA   ESPADA {CON CUIDADO} DE ÑANDú"), "TOMAR ESPADA DE NANDU"},
      {platform::Cp437FromUtf8("tomar  la   espada {con cuidado} de Ñandú"), "TOMAR ESPADA DE NANDU"},
      {"IR   POR  EL   PASADIZO", "IR PASADIZO"},
      {"DAR LA ROSA A LA DONCELLA", "DAR ROSA A DONCELLA"},
      {"ABRIR PUERTA DICIENDO 'HOLA MUNDO'", "ABRIR PUERTA DICIENDO 'HOLA MUNDO'"},
      // Quoted text keeps its blanks and its articles; accents fold there too.
      {platform::Cp437FromUtf8("DECIR 'LA  CANCIóN'"), "DECIR 'LA  CANCION'"},
      // "él" is not the article "EL"; folded, it becomes an ordinary word.
      {platform::Cp437FromUtf8("MATAR éL"), "MATAR EL"},
      {"TOMAR LAS LLAVES", "TOMAR LAS LLAVES"},
      {"", ""},
      {"   ", ""},
      {"LA EL POR AL", ""},
      {"{SOLO UN COMENTARIO}", ""},
      // The unclosed quoted text is dropped; one trailing blank remains.
      {platform::Cp437FromUtf8("ABRIR PUERTA DICIENDO 'áBRETE SéSAMO"), "ABRIR PUERTA DICIENDO "},
      {std::string(255, 'X'), std::string(255, 'X')},
  };
  for (const Case& c : cases) EXPECT_EQ(Prepared(c.line), c.prepared) << c.line;
}

}  // namespace
