// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/vocabulary.h"

#include <array>
#include <memory>
#include <string_view>

#include "world/text_folding.h"

namespace command {

WordTable* ArticleTable = nullptr;
WordTable* VerbTable = nullptr;

namespace {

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

constexpr auto kCommandWords = [] {
  std::array<std::string_view, std::size(kCodedWords)> words;
  for (size_t i = 0; i < words.size(); ++i) words[i] = kCodedWords[i].word;
  return words;
}();

// Every character is of class 1: words end only at a blank or a quoted text.
const std::array<CharClassEntry, 1> kClasses = {CharClassEntry{CharSet().set(), CharSet(), 1}};

constexpr SpecialChars kSpecials{'\'', '{', '}', ' '};

std::unique_ptr<WordTable> article_table;
std::unique_ptr<WordTable> verb_table;

}  // namespace

void InitWordTables() {
  article_table = std::make_unique<WordTable>(kArticles, kClasses, kSpecials);
  verb_table = std::make_unique<WordTable>(kCommandWords, kClasses, kSpecials);
  ArticleTable = article_table.get();
  VerbTable = verb_table.get();
}

void PrepareLine(std::string& text) {
  ArticleTable->SetLine(text);
  StripArticles(*ArticleTable);
  // Folding turns accented letters into small plain ones, so the line is
  // upper-cased once more at the end.
  text = world::UpperCase(ArticleTable->Line());
}

}  // namespace command
