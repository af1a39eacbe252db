// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/cp437_text.h"

namespace console {

// The lines of the title sequence in one language (see title_texts.h).
struct TitleLines {
  std::string_view epigraph_first_line;
  std::string_view epigraph_second_line;
  std::string_view epigraph_attribution;
  std::string_view presenter;
  std::string_view conjunction;
  std::string_view co_presenter;
  std::string_view presentation;
  std::string_view game_title;
  std::string_view game_title_words;
  std::string_view subtitle;
};
// Those of the Spanish edition, of the English one, and of the edition's
// language.
const TitleLines& SpanishTitleLines();
const TitleLines& EnglishTitleLines();
const TitleLines& EditionTitleLines();

// Shows the text at (column, row) of the console window in the attribute,
// after four runs of ever larger dots of its length, 50 ms each.
void RevealText(int column, int row, uint8_t attr, const platform::Cp437Text& text);
// The animated title shown when the program starts without parameters. It
// cannot be cut short: keys pressed meanwhile wait for the menu. At its end
// the title stands on row 8, the subtitle on row 9, and the cursor is hidden.
void TitleScreen();

}  // namespace console
