// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/title_texts.h"

namespace console {

// Holds the Spanish title lines, whose blanks place the words because the title screen draws each
// line at a fixed column; the ñ of Cuña takes two bytes here but one on the screen.
const TitleLines kSpanishTitleLines{
    .epigraph_first_line = " El muro que encierra a un hombre",
    .epigraph_second_line = "        guarda también su salida.",
    .epigraph_attribution = "Viejo dicho",
    .presenter = "Estudio Morvandia",
    .conjunction = "y",
    .co_presenter = "Cuña",
    .presentation = "presentan",
    .game_title = "L A  M O R V A N D I A  II",
    .game_title_words = "La Morvandia II",
    .subtitle = "La huida de la fortaleza",
};

}  // namespace console
