// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/command_texts.h"

#include "console/edition.h"

namespace command {
namespace {

const CommandTextEntries& EditionEntries() {
  return console::Edition() == console::Language::English ? kEnglishCommandTexts : kSpanishCommandTexts;
}

}  // namespace

const platform::Cp437Text& Text(CommandText key) {
  using Table = platform::TextTable<CommandText, kCommandTextCount>;
  static const Table spanish(kSpanishCommandTexts);
  static const Table english(kEnglishCommandTexts);
  return (console::Edition() == console::Language::English ? english : spanish)[key];
}

std::string_view Utf8Text(CommandText key) { return EditionEntries()[static_cast<size_t>(key)].utf8; }

}  // namespace command
