// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

namespace console {

// The languages the game is played in.
enum class Language : uint8_t { Spanish, English };

// The edition's language: the one the game shows its names in, and the one
// a command line is read in when its own language cannot be told. Chosen
// once, at start-up, by whoever starts the game; Spanish until then.
Language Edition();
void ChooseEdition(Language language);

}  // namespace console
