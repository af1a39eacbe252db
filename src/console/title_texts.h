// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string_view>

namespace console {

// The lines of the animated title sequence in one language, in the order in
// which they appear. Each line has a fixed place on the screen, so each has
// a fixed length in characters (one code page 437 byte each in the game).
struct TitleLines {
  // A one-sentence quotation in two halves; the second half is pushed right
  // so that it ends under the end of the first.
  std::string_view epigraph_first_line;   // 33, starts with a blank
  std::string_view epigraph_second_line;  // 33
  std::string_view epigraph_attribution;  // 11
  // "<presenter> y <co-presenter> presentan", one word group at a time.
  std::string_view presenter;     // 17
  std::string_view conjunction;   // 1
  std::string_view co_presenter;  // 4
  std::string_view presentation;  // 9
  // The game's title, letters spaced out, and its subtitle below it.
  std::string_view game_title;  // 26
  // The title as words, for reading aloud.
  std::string_view game_title_words;
  std::string_view subtitle;  // 24
};

extern const TitleLines kSpanishTitleLines;
extern const TitleLines kEnglishTitleLines;

}  // namespace console
