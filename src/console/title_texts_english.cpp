// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/title_texts.h"

namespace console {

// Shorter words are centred in their places with blanks.
const TitleLines kEnglishTitleLines{
    .epigraph_first_line = " The wall that shuts a man inside",
    .epigraph_second_line = "          also keeps his way out.",
    .epigraph_attribution = "Old proverb",
    .presenter = " Morvandia Studio",
    .conjunction = "&",
    .co_presenter = "Cuña",
    .presentation = " present ",
    .game_title = "   M O R V A N D I A  II  ",
    .game_title_words = "Morvandia II",
    .subtitle = "Flight from the Fortress",
};

}  // namespace console
