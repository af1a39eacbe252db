// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/sound_effects.h"

#include <cmath>

#include "platform/machine.h"

namespace console {

using platform::Random;

// Plays each effect as a blocking run of short timed tones. ToneStep is the common step: the other
// functions call it in loops with fixed, falling, rising or random pitches, while Rumble drives
// the speaker directly. Pitches are worked out as int and narrowed to 16 bits only when the tone
// starts, so a negative one wraps: -100 becomes 65436.
void ToneStep(int freq_hz, uint32_t on_ms, uint32_t off_ms) {
  platform::ToneOn(static_cast<uint16_t>(freq_hz));
  platform::WaitMs(on_ms);
  platform::ToneOff();
  platform::WaitMs(off_ms);
}

void Beep() { ToneStep(440, 110, 0); }

void Rumble() {
  for (int i = 0; i < 100; ++i) {
    // There is no pause or ToneOff between tones, so each new pitch takes over from the last after
    // 1 ms.
    platform::ToneOn(static_cast<uint16_t>(Random(700)));
    platform::WaitMs(1);
  }
  // The loop never switches the speaker off, so without this call the last pitch would go on
  // sounding.
  platform::ToneOff();
}

void ChimeSound() {
  // Sixteen steps of 4 ms: the base pitch falls from 4500 by 300 a step, and the random part
  // shrinks with it, from Random(150) at n = 15.
  for (int n = 15; n >= 0; --n) ToneStep(Random(10 * n) + 300 * n, 3, 1);
}

void ThudSound() {
  for (int n = 100; n >= 1; --n) {
    int freq = 5 * n;
    // Drawn in its own statement because C++ leaves the order of evaluating arguments open; this
    // way the length of the tone always takes its random number before the length of the pause.
    uint32_t on_ms = static_cast<uint32_t>(Random(4));
    ToneStep(freq, on_ms, static_cast<uint32_t>(Random(2)));
  }
  ToneStep(20, 200, 0);
}

void FanfareSound() {
  for (int i = 0; i < 4; ++i) ChimeSound();
  ThudSound();
}

void WinSound() {
  for (int f = 10; f <= 390; f += 10) ToneStep(f, 2, 2);
  for (int i = 0; i < 100; ++i) ToneStep(Random(500), 4, 3);
  // i / 50.0 runs from 0.02 to 4 radians, so the pitch swells to a peak near i = 79, sinks to
  // almost nothing near i = 157, where the sine changes sign, and rises again because of fabs.
  for (int i = 1; i <= 200; ++i) {
    double swing = std::fabs(std::sin(i / 50.0)) * 1000.0 - Random(500);
    // The random part can exceed the swing, above all near i = 157; the negative result then wraps
    // in ToneStep to a pitch too high to hear, which leaves gaps in the sound.
    ToneStep(static_cast<int>(std::round(swing)), 4, 2);
  }
  for (int i = 0; i < 300; ++i) ToneStep(Random(1000), 4, 3);
  for (int f = 100; f <= 3900; f += 100) ToneStep(f, 2, 2);
}

void DeathSound() {
  for (int i = 0; i < 50; ++i) ToneStep(Random(400), 10, 5);
  // 391 steps of 4 ms each, so the final slide takes a little over a second and a half.
  for (int f = 400; f >= 10; --f) ToneStep(f, 3, 1);
}

}  // namespace console
