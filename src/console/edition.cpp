// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/edition.h"

namespace console {
namespace {

// Holds the language that EditionTexts asks for afresh at each lookup.
Language edition = Language::Spanish;

}  // namespace

Language Edition() { return edition; }

void ChooseEdition(Language language) { edition = language; }

}  // namespace console
