// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "console/title_texts.h"
#include "platform/cp437_text.h"

namespace console {

// The title sequence's lines in the edition's language.
const TitleLines& EditionTitleLines();

// Shows the text at (column, row) of the console window in the attribute,
// after four runs of ever larger dots of its length, 50 ms each.
void RevealText(int column, int row, uint8_t attr, const platform::Cp437Text& text);
// The animated title shown when the program starts without parameters. It
// cannot be cut short: keys pressed meanwhile wait for the menu. At its end
// the title stands on row 8, the subtitle on row 9, and the cursor is hidden.
void TitleScreen();

}  // namespace console
