// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

// The PC-speaker effects of the game. Each plays to the end before it
// returns and leaves the speaker silent.
namespace console {

// A tone of freq_hz for on_ms, then silence for off_ms. The frequency is a
// 16-bit value as the speaker takes it: a negative result is far above
// hearing, and 18 Hz or less leaves the speaker silent.
void ToneStep(int freq_hz, uint32_t on_ms, uint32_t off_ms);

void Beep();
void Rumble();
void ChimeSound();
void ThudSound();
void FanfareSound();
void WinSound();
void DeathSound();

}  // namespace console
