// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string_view>

namespace console::english {

// The lines of the animated title sequence, in the order in which they
// appear. Each line has a fixed place on the screen, so each has a fixed
// length in characters (one code page 437 byte each in the game).

// A one-sentence quotation in two halves; the second half is pushed right
// so that it ends under the end of the first.
extern const std::string_view kEpigraphFirstLine;    // 33, starts with a blank
extern const std::string_view kEpigraphSecondLine;   // 33
extern const std::string_view kEpigraphAttribution;  // 11

// "<presenter> & <co-presenter> present", one word group at a time.
extern const std::string_view kPresenterLine;     // 17
extern const std::string_view kConjunctionLine;   // 1
extern const std::string_view kCoPresenterLine;   // 4
extern const std::string_view kPresentationLine;  // 9

// The game's title, letters spaced out, and its subtitle below it.
extern const std::string_view kGameTitleLine;  // 26
// The title as words, for reading aloud.
extern const std::string_view kGameTitleWords;
extern const std::string_view kSubtitleLine;  // 24

}  // namespace console::english
