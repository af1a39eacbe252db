// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "command/word_table.h"

// The game's word tables, Spanish and English, and the canonical form of a
// typed line.
namespace command {

// The command codes the interpreter switches on: each is the position, from
// 1, of its word in VerbTable (Lookup gives 0 for a word the table lacks).
// The table of the words is checked against this list when it is compiled.
enum class CommandCode : uint8_t {
  Atravesar = 1,
  Ir,
  Tomar,
  Coger,
  Soltar,
  Dejar,
  Abrir,
  Matar,
  Asesinar,
  Observar,
  Mirar,
  Leer,
  Ver,
  Romper,
  Forzar,
  Preguntar,
  Interrogar,
  Inventario,
  Regalar,
  Dar,
  Con,
  A,
  Abandonar,
  Terminar,
  Respondiendo,
  Diciendo,
  Ejecutar,
  Salvar,
  Destrozar,
  Cruzar,
  Porciento,
  Todo,
  Pesar,
  Deshacer,  // the last code
};

// The four articles dropped from every command: 1 "LA", 2 "EL", 3 "POR",
// 4 "AL".
extern WordTable* ArticleTable;
// The 34 words of the command language; a word's position is the command
// code the interpreter switches on, 0 a word it does not know.
extern WordTable* VerbTable;

// The English articles, dropped from every English command: "THE", "A",
// "AN" and "AT" (so that LOOK AT reads as LOOK).
extern WordTable* EnglishArticleTable;
// The English command words. Lookup gives a word's command code, as
// VerbTable's does, several words sharing a code ("X" and "EXAMINE").
extern WordTable* EnglishVerbTable;

// The words that only join the parts of a command: the command words that
// are no command by themselves.
constexpr bool IsConnector(CommandCode code) {
  using enum CommandCode;
  return code == Con || code == A || code == Respondiendo || code == Diciendo || code == Todo;
}

// Makes every table afresh, with empty lines. Run once at start-up, before
// anything scans a line.
void InitWordTables();

// Puts a typed line into the form the interpreter reads: articles, comments
// and extra blanks gone, accents folded, everything upper-case. The articles
// are those of the table given; the Spanish ones unless told.
void PrepareLine(std::string& text, WordTable& articles);
inline void PrepareLine(std::string& text) { PrepareLine(text, *ArticleTable); }

}  // namespace command
