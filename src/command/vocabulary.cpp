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

// In the order of their command codes, from 1.
constexpr std::array<std::string_view, 34> kCommandWords = {
    "ATRAVESAR", "IR", "TOMAR", "COGER", "SOLTAR", "DEJAR", "ABRIR", "MATAR", "ASESINAR",
    "OBSERVAR",  // 10
    "MIRAR", "LEER", "VER", "ROMPER", "FORZAR", "PREGUNTAR", "INTERROGAR", "INVENTARIO",
    "REGALAR", "DAR",  // 20
    "CON", "A", "ABANDONAR", "TERMINAR", "RESPONDIENDO", "DICIENDO", "EJECUTAR", "SALVAR",
    "DESTROZAR", "CRUZAR",  // 30
    "PORCIENTO", "TODO", "PESAR", "DESHACER"};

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
