// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_table.h"

namespace command {

// What the command layer says: around each command, for the commands it
// answers itself, and why the recovery trace has no folder to live in.
enum class CommandText : uint16_t {
  WhatToDo,         // the prompt before every command
  OneThingAtATime,  // taking everything at once
  NotUnderstood,    // no command word
  AskTraceName,     // saving or running a trace
  Progress,         // {1}: the share of the world seen, in percent
  NothingToSave,
  TraceNotSaved,
  TraceNotFound,
  NothingToUndo,
  Undone,  // {1}: the command line taken back
  // Why no game is kept to go on with; these go to standard error after
  // the folder's name and ": ", or alone for the first.
  NoStateFolder,
  FolderNotOwned,
  FolderWritableByOthers,
};
inline constexpr size_t kCommandTextCount = static_cast<size_t>(CommandText::FolderWritableByOthers) + 1;

using CommandTextEntries = std::array<platform::TextEntry<CommandText>, kCommandTextCount>;
// Each language's texts, UTF-8, in the order of the keys.
extern const CommandTextEntries kSpanishCommandTexts;
extern const CommandTextEntries kEnglishCommandTexts;

// The text in the edition's language, code page 437, for the game window.
const platform::Cp437Text& Text(CommandText key);
// The text in the edition's language, UTF-8, for standard error.
std::string_view Utf8Text(CommandText key);

}  // namespace command
