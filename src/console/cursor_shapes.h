// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The shapes of the hardware cursor: the underline while the line editor
// inserts, the block while it overwrites, and none while the title plays.
namespace console {

void UnderlineCursor();
void BlockCursor();
void HideCursor();

}  // namespace console
