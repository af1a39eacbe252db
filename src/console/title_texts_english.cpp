// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/title_texts_english.h"

namespace console::english {

const std::string_view kEpigraphFirstLine = " The wall that shuts a man inside";
const std::string_view kEpigraphSecondLine = "          also keeps his way out.";
const std::string_view kEpigraphAttribution = "Old proverb";

// Shorter words are centred in their places with blanks.
const std::string_view kPresenterLine = " Morvandia Studio";
const std::string_view kConjunctionLine = "&";
const std::string_view kCoPresenterLine = "Cuña";
const std::string_view kPresentationLine = " present ";

const std::string_view kGameTitleLine = "   M O R V A N D I A  II  ";
const std::string_view kGameTitleWords = "Morvandia II";
const std::string_view kSubtitleLine = "Flight from the Fortress";

}  // namespace console::english
