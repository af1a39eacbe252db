// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/content_texts.h"

#include "console/edition_texts.h"

namespace content {

// Builds one lookup from both languages' tables on the first call; later calls only index it by
// key.
const platform::Cp437Text& Text(ContentText key) {
  static const console::EditionTexts texts(kSpanishContentTexts, kEnglishContentTexts);
  return texts[key];
}

}  // namespace content
