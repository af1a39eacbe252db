// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/vocabulary.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "world/text_folding.h"

namespace command {

WordTable* ArticleTable = nullptr;
WordTable* VerbTable = nullptr;
WordTable* EnglishArticleTable = nullptr;
WordTable* EnglishVerbTable = nullptr;

namespace {

// The words a command drops before it is read. POR is among them though it
// is no article, and LOS, LAS, UN and UNA are not: the game has always read
// its commands so.
constexpr std::array<std::string_view, 4> kArticles = {"LA", "EL", "POR", "AL"};

// Each command word with its code, in the order of the codes.
struct CodedWord {
  CommandCode code;
  std::string_view word;
};
constexpr CodedWord kCodedWords[] = {
    {CommandCode::Atravesar, "ATRAVESAR"},
    {CommandCode::Ir, "IR"},
    {CommandCode::Tomar, "TOMAR"},
    {CommandCode::Coger, "COGER"},
    {CommandCode::Soltar, "SOLTAR"},
    {CommandCode::Dejar, "DEJAR"},
    {CommandCode::Abrir, "ABRIR"},
    {CommandCode::Matar, "MATAR"},
    {CommandCode::Asesinar, "ASESINAR"},
    {CommandCode::Observar, "OBSERVAR"},
    {CommandCode::Mirar, "MIRAR"},
    {CommandCode::Leer, "LEER"},
    {CommandCode::Ver, "VER"},
    {CommandCode::Romper, "ROMPER"},
    {CommandCode::Forzar, "FORZAR"},
    {CommandCode::Preguntar, "PREGUNTAR"},
    {CommandCode::Interrogar, "INTERROGAR"},
    {CommandCode::Inventario, "INVENTARIO"},
    {CommandCode::Regalar, "REGALAR"},
    {CommandCode::Dar, "DAR"},
    {CommandCode::Con, "CON"},
    {CommandCode::A, "A"},
    {CommandCode::Abandonar, "ABANDONAR"},
    {CommandCode::Terminar, "TERMINAR"},
    {CommandCode::Respondiendo, "RESPONDIENDO"},
    {CommandCode::Diciendo, "DICIENDO"},
    {CommandCode::Ejecutar, "EJECUTAR"},
    {CommandCode::Salvar, "SALVAR"},
    {CommandCode::Destrozar, "DESTROZAR"},
    {CommandCode::Cruzar, "CRUZAR"},
    {CommandCode::Porciento, "PORCIENTO"},
    {CommandCode::Todo, "TODO"},
    {CommandCode::Pesar, "PESAR"},
    {CommandCode::Deshacer, "DESHACER"},
};

// Lookup answers a word's position, so the n-th word must carry code n, and
// the last code must have its word.
constexpr bool EachWordAtItsCode() {
  for (size_t i = 0; i < std::size(kCodedWords); ++i) {
    if (static_cast<size_t>(kCodedWords[i].code) != i + 1) return false;
  }
  return std::size(kCodedWords) == static_cast<size_t>(CommandCode::Deshacer);
}
static_assert(EachWordAtItsCode(), "the command words and their codes are out of step");

constexpr std::array<std::string_view, 4> kEnglishArticles = {"THE", "A", "AN", "AT"};

// The English command words, each with its code; a code may have several.
constexpr CodedWord kEnglishCodedWords[] = {
    {CommandCode::Atravesar, "ENTER"},
    {CommandCode::Ir, "GO"},
    {CommandCode::Cruzar, "CROSS"},
    {CommandCode::Tomar, "TAKE"},
    {CommandCode::Coger, "GET"},
    {CommandCode::Soltar, "DROP"},
    {CommandCode::Dejar, "LEAVE"},
    {CommandCode::Abrir, "OPEN"},
    {CommandCode::Matar, "KILL"},
    {CommandCode::Asesinar, "ATTACK"},
    {CommandCode::Observar, "EXAMINE"},
    {CommandCode::Observar, "X"},
    {CommandCode::Mirar, "LOOK"},
    {CommandCode::Mirar, "L"},
    {CommandCode::Leer, "READ"},
    {CommandCode::Ver, "INSPECT"},
    {CommandCode::Romper, "BREAK"},
    {CommandCode::Forzar, "FORCE"},
    {CommandCode::Destrozar, "SMASH"},
    {CommandCode::Preguntar, "ASK"},
    {CommandCode::Interrogar, "QUESTION"},
    {CommandCode::Inventario, "INVENTORY"},
    {CommandCode::Inventario, "I"},
    {CommandCode::Inventario, "INV"},
    {CommandCode::Regalar, "OFFER"},
    {CommandCode::Dar, "GIVE"},
    {CommandCode::Con, "WITH"},
    {CommandCode::A, "TO"},
    {CommandCode::Abandonar, "QUIT"},
    {CommandCode::Terminar, "END"},
    {CommandCode::Respondiendo, "ANSWERING"},
    {CommandCode::Diciendo, "SAYING"},
    {CommandCode::Ejecutar, "RUN"},
    {CommandCode::Salvar, "SAVE"},
    {CommandCode::Porciento, "SCORE"},
    {CommandCode::Porciento, "PERCENT"},
    {CommandCode::Todo, "ALL"},
    {CommandCode::Pesar, "WEIGH"},
    {CommandCode::Deshacer, "UNDO"},
};

template <size_t N>
constexpr auto WordsOf(const CodedWord (&coded)[N]) {
  std::array<std::string_view, N> words;
  for (size_t i = 0; i < N; ++i) words[i] = coded[i].word;
  return words;
}

template <size_t N>
constexpr auto CodesOf(const CodedWord (&coded)[N]) {
  std::array<CommandCode, N> codes;
  for (size_t i = 0; i < N; ++i) codes[i] = coded[i].code;
  return codes;
}

constexpr auto kCommandWords = WordsOf(kCodedWords);
constexpr auto kEnglishWords = WordsOf(kEnglishCodedWords);
constexpr auto kEnglishCodes = CodesOf(kEnglishCodedWords);

// Every code has an English word.
constexpr bool EachCodeInEnglish() {
  for (const CodedWord& spanish : kCodedWords) {
    if (std::find(kEnglishCodes.begin(), kEnglishCodes.end(), spanish.code) == kEnglishCodes.end())
      return false;
  }
  return true;
}
static_assert(EachCodeInEnglish(), "a command code has no English word");

// A line is read in the language of the command that begins it, once that
// language's articles are gone; so that no line begins with a command of
// both, no word is in both tables and no article of one language is a
// command of the other.
template <size_t N>
constexpr bool IsCommandAmong(std::string_view word, const CodedWord (&coded)[N]) {
  for (const CodedWord& entry : coded) {
    if (entry.word == word && !IsConnector(entry.code)) return true;
  }
  return false;
}
constexpr bool NoLineBeginsInBothLanguages() {
  for (const CodedWord& spanish : kCodedWords) {
    for (const CodedWord& english : kEnglishCodedWords) {
      if (spanish.word == english.word) return false;
    }
  }
  for (std::string_view article : kArticles) {
    if (IsCommandAmong(article, kEnglishCodedWords)) return false;
  }
  for (std::string_view article : kEnglishArticles) {
    if (IsCommandAmong(article, kCodedWords)) return false;
  }
  return true;
}
static_assert(NoLineBeginsInBothLanguages(), "a word begins commands of both languages");

// A table whose words carry codes of their own: Lookup gives the code of
// the word found rather than its position.
class CodedWordTable : public WordTable {
 public:
  CodedWordTable(std::span<const std::string_view> words, std::span<const CommandCode> codes,
                 std::span<const CharClassEntry> classes, SpecialChars specials)
      : WordTable(words, classes, specials), codes_(codes) {}

  uint8_t Lookup(std::string_view word) const override {
    const uint8_t position = WordTable::Lookup(word);
    return position == 0 ? 0 : static_cast<uint8_t>(codes_[position - 1]);
  }

 private:
  std::span<const CommandCode> codes_;
};

// Every character is of class 1: words end only at a blank or a quoted text.
const std::array<CharClassEntry, 1> kClasses = {CharClassEntry{CharSet().set(), CharSet(), 1}};

constexpr SpecialChars kSpecials{'\'', '{', '}', ' '};

std::unique_ptr<WordTable> article_table;
std::unique_ptr<WordTable> verb_table;
std::unique_ptr<WordTable> english_article_table;
std::unique_ptr<WordTable> english_verb_table;

}  // namespace

void InitWordTables() {
  article_table = std::make_unique<WordTable>(kArticles, kClasses, kSpecials);
  verb_table = std::make_unique<WordTable>(kCommandWords, kClasses, kSpecials);
  english_article_table = std::make_unique<WordTable>(kEnglishArticles, kClasses, kSpecials);
  english_verb_table = std::make_unique<CodedWordTable>(kEnglishWords, kEnglishCodes, kClasses, kSpecials);
  ArticleTable = article_table.get();
  VerbTable = verb_table.get();
  EnglishArticleTable = english_article_table.get();
  EnglishVerbTable = english_verb_table.get();
}

void PrepareLine(std::string& text, WordTable& articles) {
  articles.SetLine(text);
  StripArticles(articles);
  // Folding turns accented letters into small plain ones, so the line is
  // upper-cased once more at the end.
  text = world::UpperCase(articles.Line());
}

}  // namespace command
