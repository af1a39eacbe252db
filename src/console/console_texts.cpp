// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/console_texts.h"

#include "console/edition.h"

namespace console {

const platform::Cp437Text& Text(ConsoleText key) {
  using Table = platform::TextTable<ConsoleText, kConsoleTextCount>;
  static const Table spanish(kSpanishConsoleTexts);
  static const Table english(kEnglishConsoleTexts);
  return (Edition() == Language::English ? english : spanish)[key];
}

}  // namespace console
