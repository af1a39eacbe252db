// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/shell_texts.h"

#include "console/edition.h"

namespace shell {
namespace {

bool EnglishEdition() { return console::Edition() == console::Language::English; }

}  // namespace

const platform::Cp437Text& Text(ShellText key) {
  using Table = platform::TextTable<ShellText, kShellTextCount>;
  static const Table spanish(kSpanishShellTexts);
  static const Table english(kEnglishShellTexts);
  return (EnglishEdition() ? english : spanish)[key];
}

std::string Utf8Text(ShellText key) {
  return std::string(
      (EnglishEdition() ? kEnglishShellTexts : kSpanishShellTexts)[static_cast<size_t>(key)].utf8);
}

}  // namespace shell
