// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "command/word_table.h"

// The game's two word tables and the canonical form of a typed line.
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

// Makes both tables afresh, with empty lines. Run once at start-up, before
// anything scans a line.
void InitWordTables();

// Puts a typed line into the form the interpreter reads: articles, comments
// and extra blanks gone, accents folded, everything upper-case.
void PrepareLine(std::string& text);

}  // namespace command
