// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/command_texts.h"

namespace command {

// Holds the English wording of the command layer's messages, one entry for each key, with {1}
// where the caller's value is filled in.
constexpr CommandTextEntries kEnglishCommandTexts = {{
    {CommandText::WhatToDo, "What do you want to do?"},
    {CommandText::OneThingAtATime, "You had better take things one at a time."},
    {CommandText::NotUnderstood, "I do not understand you."},
    {CommandText::AskTraceName, "Name of the trace file?"},
    {CommandText::Progress, "You have advanced {1}%"},
    {CommandText::NothingToSave, "There is nothing to save."},
    {CommandText::TraceNotSaved, "Error saving trace file."},
    {CommandText::TraceNotFound, "Trace file not found."},
    {CommandText::NothingToUndo, "There is nothing to undo."},
    {CommandText::Undone, "Undone: {1}."},
    {CommandText::NoStateFolder, "neither XDG_STATE_HOME nor HOME names an existing folder"},
    {CommandText::FolderNotOwned, "this folder is not yours"},
    {CommandText::FolderWritableByOthers, "other users can write in this folder"},
}};
// The build stops when the entries do not follow the order of the keys, so a new key needs its
// line here at the same place as in the enumeration.
static_assert(platform::EveryKeyInPlace(kEnglishCommandTexts, kCommandTextCount));

}  // namespace command
