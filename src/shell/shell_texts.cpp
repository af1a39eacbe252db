// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/shell_texts.h"

#include "console/edition_texts.h"

namespace shell {
namespace {

// Looks up the shell's texts in both encodings from one table pair, built on the first call and
// shared by Text and Utf8Text afterwards.
const console::EditionTexts<ShellText, kShellTextCount>& Texts() {
  static const console::EditionTexts texts(kSpanishShellTexts, kEnglishShellTexts);
  return texts;
}

}  // namespace

const platform::Cp437Text& Text(ShellText key) { return Texts()[key]; }

std::string Utf8Text(ShellText key) { return std::string(Texts().Utf8(key)); }

}  // namespace shell
