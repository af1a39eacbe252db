// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/command_texts.h"

namespace command {

// Holds the Spanish wording of the command layer's messages. The extern declaration in the header
// gives this constexpr array external linkage; without it the array would be private to this file
// and the lookups would not link.
constexpr CommandTextEntries kSpanishCommandTexts = {{
    {CommandText::WhatToDo, "¿Qué desea hacer?"},
    {CommandText::OneThingAtATime, "Mejor tome las cosas una a una."},
    {CommandText::NotUnderstood, "No le comprendo."},
    {CommandText::AskTraceName, "¿Nombre del fichero rastro?"},
    {CommandText::Progress, "Usted ha avanzado un {1}%"},
    {CommandText::NothingToSave, "No hay nada que salvar."},
    {CommandText::TraceNotSaved, "Error salvando fichero rastro."},
    {CommandText::TraceNotFound, "Fichero rastro no encontrado."},
    {CommandText::NothingToUndo, "No hay nada que deshacer."},
    {CommandText::Undone, "Deshecho: {1}."},
    {CommandText::NoStateFolder, "ni XDG_STATE_HOME ni HOME nombran una carpeta que exista"},
    {CommandText::FolderNotOwned, "esta carpeta no es suya"},
    {CommandText::FolderWritableByOthers, "otros usuarios pueden escribir en esta carpeta"},
}};
// Checked for each language on its own, so a key added for one and forgotten in the other does not
// build.
static_assert(platform::EveryKeyInPlace(kSpanishCommandTexts, kCommandTextCount));

}  // namespace command
