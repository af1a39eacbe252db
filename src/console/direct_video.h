// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text_screen.h"

// Characters with an explicit attribute put straight into the screen cells,
// without moving the cursor or touching the console's colours. Positions are
// 1-based and relative to the console window in force; nothing is written
// outside it and nothing wraps.
namespace console {

void WriteAt(int column, int row, std::string_view text, uint8_t attr);
void FillCells(int column, int row, int count, uint8_t ch, uint8_t attr);

// Whole-window operations; a saved buffer holds the window's cells row by row.
void FillWindow(uint8_t ch, uint8_t attr);
int WindowSaveSize();
std::vector<platform::Cell> SaveWindow();
void RestoreWindow(const std::vector<platform::Cell>& cells);

}  // namespace console
