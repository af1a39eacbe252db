// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/audio/speaker_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace {

using hosts::SpeakerOutput;

// Two seconds of rapid steps, as the game's effects make them.
void PlayABurst(SpeakerOutput& speaker) {
  // The times are only numbers passed along, with no sleeping: 500 steps of 3000 µs on and 1000 µs
  // off describe two seconds but are delivered at once. The last tone value is 19 + 499 * 7 =
  // 3512, well within 16 bits.
  uint64_t time_us = 1000;
  for (int step = 0; step < 500; ++step) {
    speaker.ToneOn(time_us, static_cast<uint16_t>(19 + step * 7));
    time_us += 3000;
    speaker.ToneOff(time_us);
    time_us += 1000;
  }
}

struct OpenCase {
  std::string name;
  const char* audio_driver;  // SDL_AUDIODRIVER
  bool mute;
  bool audible;
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class SpeakerOutputTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(SpeakerOutputTest, OpensAsItCanAndTakesEventsWithoutWaiting) {
  const OpenCase& c = GetParam();
  // SDL takes its audio driver from the environment when audio starts, so this must come before
  // Open.
  setenv("SDL_AUDIODRIVER", c.audio_driver, 1);
  // Twice, so that closing leaves SDL ready to open again.
  for (int round = 0; round < 2; ++round) {
    // The speaker is destroyed at the end of each round, before the next one opens. Without a
    // usable device Open must still return an object, which takes the same calls silently.
    std::unique_ptr<SpeakerOutput> speaker = SpeakerOutput::Open(c.mute);
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(speaker->Audible(), c.audible);
    PlayABurst(*speaker);
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, SpeakerOutputTest,
                         ::testing::Values(OpenCase{"Dummy", "dummy", false, true},
                                           OpenCase{"Muted", "dummy", true, false},
                                           OpenCase{"NoDevice", "no-such-driver", false, false}),
                         [](const ::testing::TestParamInfo<OpenCase>& test) { return test.param.name; });

}  // namespace
