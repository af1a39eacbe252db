// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_table.h"

namespace shell {

// What the program says around the game: at its start and its end, and,
// once the screen is gone, on standard error or on the page.
enum class ShellText : uint16_t {
  // On the screen (Text).
  NotEnoughMemory,
  BreakAdvice,  // Ctrl+Break: how to leave instead
  Initializing,
  RunningTrace,  // a trace replayed silently
  GoodMorning,   // the greetings, by the hour the game started
  GoodAfternoon,
  GoodEvening,
  Escaped,  // the game won, before the epilogue
  Burial,   // every game lost
  AskToSave,
  SavingTrace,  // {1}: the file
  // On standard error or the page (Utf8Text), after "morvandia: ".
  StandardOutputUnwritten,
  TranscriptIsTheTrace,  // {1}: the file
  TranscriptUnopened,    // {1}: the file, {2}: why
  TranscriptUnwritten,   // {1}: the file
  UnexpectedError,       // the page's run ended by what nothing caught
  NoGameToContinue,      // {1}: why no game can be kept
  GameNotKept,           // {1}: why no game can be kept
  NoUnfinishedGame,      // nothing ended unsaved
  GameUnwritten,         // {1}: the recovery trace
  GameEndUnwritten,      // {1}: what the older copy lacks, {2}: how to continue
  AsLastKept,            // what it lacks: nothing said
  WithoutLastCommand,    // what it lacks: one command
  WithoutLastCommands,   // what it lacks: {1} commands
  // Alone on its line.
  HowToContinue,  // {1}: how to continue
  PageContinue,   // how to continue on the page: its button
};
inline constexpr size_t kShellTextCount = static_cast<size_t>(ShellText::PageContinue) + 1;

using ShellTextEntries = std::array<platform::TextEntry<ShellText>, kShellTextCount>;
// Each language's texts, UTF-8, in the order of the keys.
extern const ShellTextEntries kSpanishShellTexts;
extern const ShellTextEntries kEnglishShellTexts;

// The text in the edition's language, code page 437, for the screen.
const platform::Cp437Text& Text(ShellText key);
// The text in the edition's language, UTF-8, for standard error and the page.
std::string Utf8Text(ShellText key);

}  // namespace shell
