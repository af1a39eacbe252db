// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/console_texts.h"

#include "console/edition_texts.h"

namespace console {

namespace {

// Built from both languages' tables on the first call and kept for later ones, so the tables are
// not read before then.
const auto& Texts() {
  static const EditionTexts texts(kSpanishConsoleTexts, kEnglishConsoleTexts);
  return texts;
}

}  // namespace

const platform::Cp437Text& Text(ConsoleText key) { return Texts()[key]; }

std::string_view Utf8Text(ConsoleText key) { return Texts().Utf8(key); }

}  // namespace console
