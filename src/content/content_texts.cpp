// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/content_texts.h"

#include "console/edition.h"

namespace content {

const platform::Cp437Text& Text(ContentText key) {
  using Table = platform::TextTable<ContentText, kContentTextCount>;
  static const Table spanish(kSpanishContentTexts);
  static const Table english(kEnglishContentTexts);
  return (console::Edition() == console::Language::English ? english : spanish)[key];
}

}  // namespace content
