// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/sound_effects.h"

#include <algorithm>
#include <functional>

#include "headless_machine.h"

namespace {

using testing_support::HeadlessMachine;
using Tone = hosts::HeadlessHost::ToneEvent;

class SoundEffectsTest : public HeadlessMachine {
 protected:
  uint64_t PlayMs(const std::function<void()>& effect) {
    uint64_t start = host.NowUs();
    effect();
    return (host.NowUs() - start) / 1000;
  }
  bool EndsSilent() const { return !host.Tones().empty() && host.Tones().back().freq_hz == 0; }
  std::vector<uint16_t> Frequencies() const {
    std::vector<uint16_t> on;
    for (const Tone& tone : host.Tones()) {
      if (tone.freq_hz != 0) on.push_back(tone.freq_hz);
    }
    return on;
  }
};

TEST_F(SoundEffectsTest, FixedEffectsLastExactlyTheirTime) {
  struct Case {
    const char* name;
    void (*effect)();
    uint64_t duration_ms;
  };
  const Case cases[] = {
      {"Beep", console::Beep, 110},
      {"Rumble", console::Rumble, 100},
      {"ChimeSound", console::ChimeSound, 64},
      {"WinSound", console::WinSound, 4312},
      {"DeathSound", console::DeathSound, 2314},
  };
  for (const Case& c : cases) {
    host.ClearTones();
    EXPECT_EQ(PlayMs(c.effect), c.duration_ms) << c.name;
    EXPECT_TRUE(EndsSilent()) << c.name;
  }
}

TEST_F(SoundEffectsTest, ThudFallsInStepsOfFiveHertzAndEndsWithALowBuzz) {
  uint64_t ms = PlayMs(console::ThudSound);
  EXPECT_GE(ms, 200u);
  EXPECT_LE(ms, 200u + 100 * 3 + 100 * 1);
  std::vector<uint16_t> on = Frequencies();
  // 5 x n for n = 100 down to 4; n of 3 or less is 18 Hz or less: silent.
  ASSERT_EQ(on.size(), 97u + 1);
  EXPECT_EQ(on.front(), 500);
  EXPECT_EQ(on[96], 20);
  EXPECT_EQ(on.back(), 20);  // the final 200 ms buzz
  EXPECT_TRUE(EndsSilent());
}

TEST_F(SoundEffectsTest, ChimeFallsFromAboutFourAndAHalfKilohertzAndItsLastStepIsSilent) {
  console::ChimeSound();
  std::vector<uint16_t> on = Frequencies();
  ASSERT_EQ(on.size(), 15u);
  EXPECT_GE(on.front(), 4500);
  EXPECT_LT(on.front(), 4650);
  EXPECT_GE(on.back(), 300);
  EXPECT_LT(on.back(), 310);
}

TEST_F(SoundEffectsTest, WinSoundSweepsAndItsSineStepsStayWithinTheirRange) {
  console::WinSound();
  std::vector<uint16_t> on = Frequencies();
  // Phase 1 rises to 390 Hz with its first step (10 Hz) silent.
  EXPECT_EQ(on[0], 20);
  EXPECT_EQ(on[37], 390);
  // Phase 5 ends the effect: 100 Hz to 3900 Hz.
  std::vector<uint16_t> last(on.end() - 39, on.end());
  for (int i = 0; i < 39; ++i) EXPECT_EQ(last[i], 100 * (i + 1));
  // Every pitch of the random phases is below 1000 Hz or a negative value
  // turned into an inaudible 16-bit frequency.
  for (uint16_t f : std::vector<uint16_t>(on.begin() + 38, on.end() - 39)) {
    EXPECT_TRUE(f < 1000 || f > 32767) << f;
  }
}

TEST_F(SoundEffectsTest, ToneStepTakesNegativeFrequenciesAsInaudibleSixteenBitValues) {
  console::ToneStep(-3, 4, 2);
  EXPECT_EQ(host.Tones(), (std::vector<Tone>{{0, 65533}, {4000, 0}}));
  EXPECT_EQ(host.NowUs(), 6000u);
}

TEST_F(SoundEffectsTest, DeathSoundFallsToItsLastAudibleStepAtNineteenHertz) {
  console::DeathSound();
  std::vector<uint16_t> on = Frequencies();
  EXPECT_EQ(on.back(), 19);
  // 50 random steps (some silent) and 382 audible steps of the fall.
  EXPECT_EQ(std::count_if(on.end() - 382, on.end(), [](uint16_t f) { return f >= 19 && f <= 400; }), 382);
}

}  // namespace
