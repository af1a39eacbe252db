// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text_table.h"

namespace console {

// The texts that the console shows the player around the game window and
// its full-screen displays, and the words in which the page says them.
enum class ConsoleText : uint16_t {
  // The status bar's words, one for each window status; each at most 14
  // characters, so that the label keeps its width.
  StatusTyping,
  StatusReceiving,
  StatusLoading,
  StatusStoring,
  StatusWaiting,
  StatusWorking,
  // The main menu's entries, top to bottom; each at most 14 characters, the
  // width of the menu's box, in which it is centred.
  MenuStart,
  MenuIntroduction,
  MenuAdvice,
  MenuQuit,
  // The headings of the help texts and of the game's text read back.
  IntroductionHeading,
  AdviceHeading,
  ReadBackHeading,
  // Said when the player leaves the game's text read back.
  ReadBackLeft,
  // Which lines of a help text are in view: {1} the first, {2} the last,
  // {3} how many the text has.
  LinesInView,
  // The keys that answer a yes-or-no question (one letter each, upper case;
  // its lower case answers as well), and the answers as words.
  YesKey,
  NoKey,
  YesWord,
  NoWord,
};
inline constexpr size_t kConsoleTextCount = static_cast<size_t>(ConsoleText::NoWord) + 1;

using ConsoleTextEntries = std::array<platform::TextEntry<ConsoleText>, kConsoleTextCount>;
// Each language's texts, UTF-8, in the order of the keys.
extern const ConsoleTextEntries kSpanishConsoleTexts;
extern const ConsoleTextEntries kEnglishConsoleTexts;

// The text in the edition's language, code page 437.
const platform::Cp437Text& Text(ConsoleText key);
// The same, as written (UTF-8), for the transcripts of what the screen shows.
std::string_view Utf8Text(ConsoleText key);

}  // namespace console
