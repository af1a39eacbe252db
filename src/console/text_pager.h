// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <span>
#include <string>

namespace console {

// The four key groups of the pager, drawn on the bottom row: arrows,
// PgUp PgDn, Home End and ESC, each between bars.
extern const std::string KeyLegend;

// Shows a text of lines (code page 437, each at most one row) on screen
// rows 2 to 24, from its first line, until Esc: Up and Down move one line,
// PgUp and PgDn 22, Home and End to the first and the last page. Rows 1 and
// 25 stay as they are, and the last page stays on the screen.
void TextPager(std::span<const std::string> lines);
// Draws rows 2 to 24 with the lines from the numbered one (from 1) on.
void DrawPage(std::span<const std::string> lines, int first_line);

// The two help texts in the pager, each under its heading.
void ShowIntroduction();
void ShowAdvice();

}  // namespace console
