// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/console_texts.h"

#include "console/edition_texts.h"

namespace console {

const platform::Cp437Text& Text(ConsoleText key) {
  static const EditionTexts texts(kSpanishConsoleTexts, kEnglishConsoleTexts);
  return texts[key];
}

}  // namespace console
