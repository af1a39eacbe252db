// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "console/help_texts.h"

namespace console::english {

// The English edition's two texts behind the main menu's help entries, one
// UTF-8 line per element, laid out as the Spanish ones: the same number of
// lines, each no wider than the widest line of its Spanish text, each
// character a code page 437 character.

// The story so far: how the player came to wake inside Morvandia, and what
// has to be done there.
extern const std::array<std::string_view, kIntroductionLineCount> IntroductionText;

// How to play: a method for beginners, every command word with examples, the
// keys of the line editor, what the program needs and its options, and the
// makers' credit and contact.
extern const std::array<std::string_view, kAdviceLineCount> AdviceText;

// The same advice for the browser's page: where the other describes the
// command-line options, this one describes the page's buttons and its two
// views, on the same lines, so that every page of it shows the same part.
extern const std::array<std::string_view, kAdviceLineCount> PageAdviceText;

// How the lines of these texts laid out for the eye read as sentences.
const std::vector<SpokenLines>& SpokenHelpLines();

}  // namespace console::english
