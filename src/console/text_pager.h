// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <span>
#include <string>

#include "platform/cp437_text.h"

namespace console {

// The four key groups of the pager, drawn on the bottom row: arrows,
// PgUp PgDn, Home End and ESC, each between bars.
extern const std::string KeyLegend;

// Where the pager opens a text: at its first line, or on its last page.
enum class PagerStart { FirstPage, LastPage };

// Shows a text of lines (code page 437, each at most one row) on screen
// rows 2 to 24 until Esc: Up and Down move one line, PgUp and PgDn 22, Home
// and End to the first and the last page. Rows 1 and 25 stay as they are,
// and the last page stays on the screen.
void TextPager(std::span<const std::string> lines, PagerStart start = PagerStart::FirstPage);
// Draws rows 2 to 24 with the lines from the numbered one (from 1) on.
void DrawPage(std::span<const std::string> lines, int first_line);

// Clears the whole screen and shows the lines in the pager, under a bar
// with the heading centred and above the bar of the key
// legend.
void ShowPaged(const platform::Cp437Text& heading, std::span<const std::string> lines, PagerStart start);

// The two help texts in the pager, each under its heading.
void ShowIntroduction();
void ShowAdvice();

}  // namespace console
