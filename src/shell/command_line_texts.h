// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/edition.h"
#include "platform/text_table.h"

namespace shell {

// What the command line says: the texts of --help and --version, and the
// messages for a command line that is not understood, where {1} is what was
// typed.
enum class CommandLineText : uint8_t {
  Usage,
  Version,  // the lines after "morvandia VERSION"
  DisplayValue,
  ColorsValue,
  LangValue,
  LangMissing,
  ScreenshotFile,
  TranscriptFile,
  UnknownOption,
  WindowOnly,
  ContinueAlone,
  ContinueCommand,  // goes on with a game that ended unsaved
};
inline constexpr size_t kCommandLineTextCount = static_cast<size_t>(CommandLineText::ContinueCommand) + 1;

// One language's texts of the command line, in UTF-8: they go to standard
// output and standard error, never to the game's screen.
using CommandLineTable = std::array<platform::TextEntry<CommandLineText>, kCommandLineTextCount>;
extern const CommandLineTable kSpanishCommandLine;
extern const CommandLineTable kEnglishCommandLine;

std::string_view CommandLineTextIn(console::Language language, CommandLineText key);

}  // namespace shell
