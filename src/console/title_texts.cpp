// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/title_texts.h"

namespace console {

const std::string_view kEpigraphFirstLine = " El muro que encierra a un hombre";
const std::string_view kEpigraphSecondLine = "        guarda también su salida.";
const std::string_view kEpigraphAttribution = "Viejo dicho";

const std::string_view kPresenterLine = "Estudio Morvandia";
const std::string_view kConjunctionLine = "y";
const std::string_view kCoPresenterLine = "Cuña";
const std::string_view kPresentationLine = "presentan";

const std::string_view kGameTitleLine = "L A  M O R V A N D I A  II";
const std::string_view kGameTitleWords = "La Morvandia II";
const std::string_view kSubtitleLine = "La huida de la fortaleza";

}  // namespace console
