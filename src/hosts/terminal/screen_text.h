// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

#include "hosts/terminal/glyphs.h"
#include "platform/text_screen.h"

namespace hosts {

// The screen as plain text: its rows from the first to the last that is not
// blank, each without trailing blanks and ending in a line feed, in UTF-8
// through the glyph table. Empty for a blank screen.
std::string ScreenText(const platform::TextScreen& screen, const GlyphTable& glyphs);

}  // namespace hosts
