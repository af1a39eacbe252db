// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/command_texts.h"

#include "console/edition_texts.h"

namespace command {
namespace {

// Pairs the Spanish and English tables in one object built on the first call, from which both
// lookups read by key, as code page 437 or as UTF-8.
const console::EditionTexts<CommandText, kCommandTextCount>& Texts() {
  static const console::EditionTexts texts(kSpanishCommandTexts, kEnglishCommandTexts);
  return texts;
}

}  // namespace

const platform::Cp437Text& Text(CommandText key) { return Texts()[key]; }

std::string_view Utf8Text(CommandText key) { return Texts().Utf8(key); }

}  // namespace command
