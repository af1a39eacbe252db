// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace shell {

// The edition's language: Spanish, the game's own, unless English is chosen.
enum class LanguageChoice { Spanish, English };

// One text of the command line's. It has no empty value, so a language's
// table that leaves a text out does not compile.
struct CommandLineText {
  constexpr CommandLineText(const char* literal) : text(literal) {}  // NOLINT: a table's literals
  std::string_view text;
};

// What the command line says, in one language: the texts of --help and
// --version and the messages for a command line that is not understood.
// In the messages, "{}" stands for what was typed.
struct CommandLineTexts {
  CommandLineText usage;
  CommandLineText version;  // the lines after "morvandia VERSION"
  CommandLineText display_value;
  CommandLineText colors_value;
  CommandLineText lang_value;
  CommandLineText lang_missing;
  CommandLineText screenshot_file;
  CommandLineText transcript_file;
  CommandLineText unknown_option;
  CommandLineText window_only;
  CommandLineText continue_alone;
  CommandLineText continue_command;  // goes on with a game that ended unsaved
};

extern const CommandLineTexts kSpanishCommandLine;
extern const CommandLineTexts kEnglishCommandLine;

const CommandLineTexts& CommandLineTextsIn(LanguageChoice language);

// `text` with its "{}" replaced by `typed`.
std::string Filled(CommandLineText text, std::string_view typed);

}  // namespace shell
