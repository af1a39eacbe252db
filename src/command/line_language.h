// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "console/edition.h"

// The language a command line is read in.
namespace command {

// Where a command line comes from: typed at the prompt, or replayed from a
// trace, from the history or from a game to go on with.
enum class LineSource : uint8_t { Typed, Replayed };

// Tells the language a command line is read in, and puts the line into the
// form the interpreter reads in that language (as PrepareLine does, with
// that language's articles). A line typed in the Spanish edition is
// Spanish, whatever its words. Any other is read in the language of its
// command word: the first word left once that language's articles are
// gone, when it is a command of that language and no mere connector. A
// line that no command word of either language begins is read in the
// edition's language.
console::Language PrepareCommandLine(std::string& text, LineSource source);

}  // namespace command
