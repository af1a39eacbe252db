// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speaker_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

namespace {

using platform::SpeakerModel;

// Feeds timed on and off events to SpeakerModel and measures the samples it renders: their pitch,
// level, silence and repeatability. RenderAll and Tone produce a whole recording at once, SampleAt
// turns a time into an index, and PeakOf and CrossingsBetween measure a stretch of it. Events go
// in by rising time, ahead of the rendering that reaches them; those with equal times keep their
// order.
constexpr int kRateHz = 48000;
constexpr float kA = SpeakerModel::kAmplitude;
// Samples a step takes to settle after its time.
constexpr int kSettleSamples = 2 * SpeakerModel::kStepHalfWidthSamples + 1;

struct Event {
  uint64_t time_us;
  uint16_t freq_hz;  // 0: off
};

void Feed(SpeakerModel& model, const Event& event) {
  if (event.freq_hz == 0) {
    model.ToneOff(event.time_us);
  } else {
    model.ToneOn(event.time_us, event.freq_hz);
  }
}

// A fresh model for each call keeps recordings independent, and every event is queued before the
// first sample is rendered.
std::vector<float> RenderAll(const std::vector<Event>& events, uint64_t until_us, int rate_hz = kRateHz) {
  SpeakerModel model(rate_hz);
  for (const Event& event : events) Feed(model, event);
  std::vector<float> samples;
  model.RenderUntil(until_us, samples);
  return samples;
}

std::vector<float> Tone(uint16_t freq_hz, uint64_t on_us, uint64_t off_us, uint64_t until_us,
                        int rate_hz = kRateHz) {
  return RenderAll({{on_us, freq_hz}, {off_us, 0}}, until_us, rate_hz);
}

// Multiplying before dividing keeps the fraction of a second: 1000 microseconds at 48000 Hz is
// sample 48. The result rounds down.
size_t SampleAt(uint64_t time_us, int rate_hz = kRateHz) {
  return static_cast<size_t>(time_us * rate_hz / 1000000);
}

// The range excludes `to`, and an empty range gives 0. The caller keeps `to` within the samples.
float PeakOf(const std::vector<float>& samples, size_t from, size_t to) {
  float peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

// Each step looks at the sample after it, so the recording must reach past to_us. Zero counts as
// positive, and a move between silence and a positive level is therefore no crossing.
int CrossingsBetween(const std::vector<float>& samples, uint64_t from_us, uint64_t to_us,
                     int rate_hz = kRateHz) {
  int crossings = 0;
  for (size_t i = SampleAt(from_us, rate_hz); i < SampleAt(to_us, rate_hz); ++i) {
    if ((samples[i] < 0) != (samples[i + 1] < 0)) ++crossings;
  }
  return crossings;
}

TEST(SpeakerModelTest, SameEventsGiveSameSamplesHoweverTheyAreFedAndRendered) {
  // Steps, a frequency change while on, a click, a tone above hearing.
  const std::vector<Event> events = {{1000, 440}, {4000, 0},   {4000, 1000},   {9000, 3900},
                                     {12500, 0},  {20000, 50}, {20000, 0},     {20000, 65535},
                                     {23000, 0},  {30000, 19}, {31000, 20000}, {33000, 0}};
  const uint64_t until_us = 40000;
  const std::vector<float> whole = RenderAll(events, until_us);

  // As the live output does it: small odd blocks, each event handed over
  // shortly before its time.
  SpeakerModel model(kRateHz);
  std::vector<float> blocks(whole.size());
  size_t next_event = 0;
  for (size_t done = 0; done < blocks.size();) {
    // A block of 37 samples lasts about 771 microseconds, so a lead of 2000 hands over each event
    // before the block that contains it is rendered.
    while (next_event < events.size() && events[next_event].time_us < model.RenderedUntilUs() + 2000) {
      Feed(model, events[next_event++]);
    }
    size_t count = std::min<size_t>(37, blocks.size() - done);
    model.Render(std::span<float>(blocks).subspan(done, count));
    done += count;
  }
  // The comparison is exact, with no tolerance: where a block ends must leave no trace in the
  // samples.
  EXPECT_EQ(blocks, whole);
}

struct PeriodCase {
  uint16_t freq_hz;
  int rate_hz;
};

// GoogleTest finds this function by its name and prints the case with it when a test fails.
void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.freq_hz << " Hz at " << c.rate_hz << " Hz"; }

class SpeakerModelPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(SpeakerModelPeriodTest, ToneCrossesZeroTwicePerTimerPeriod) {
  const auto [freq_hz, rate_hz] = GetParam();
  // The tone outlasts the measured second by 50 ms, so that switching it off does not disturb the
  // count.
  const std::vector<float> samples = Tone(freq_hz, 0, 1100000, 1100000, rate_hz);
  // One second from 50 ms on, away from the start.
  const int crossings = CrossingsBetween(samples, 50000, 1050000, rate_hz);
  // The timer makes the nearest frequency its clock can divide down to.
  const double timer_freq_hz = double{SpeakerModel::kTimerClockHz} / (SpeakerModel::kTimerClockHz / freq_hz);
  // Two crossings per period make about 880 for 440 Hz; the tolerance allows for periods cut at
  // either end of the measured second.
  EXPECT_NEAR(crossings, 2 * timer_freq_hz, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, SpeakerModelPeriodTest,
                         ::testing::Values(PeriodCase{50, 48000}, PeriodCase{440, 48000},
                                           PeriodCase{1000, 48000}, PeriodCase{3900, 48000},
                                           PeriodCase{3900, 44100}));

TEST(SpeakerModelTest, NewFrequencyWhileOnTakesOverAtTheEndOfTheHalfCycle) {
  // 20 Hz: the first half-cycle lasts 25 ms, whatever comes meanwhile.
  const std::vector<float> samples = RenderAll({{0, 20}, {1000, 3000}, {2000, 1000}, {200000, 0}}, 200000);
  // The count stops 0.5 ms before the half-cycle ends, since the step is spread over samples on
  // both sides of its time.
  EXPECT_EQ(CrossingsBetween(samples, 1000, 24500), 0);
  // 100 ms at 1000 Hz are 100 periods, or 200 crossings. The 3000 Hz asked for first was replaced
  // before it could begin, and would give 600.
  EXPECT_NEAR(CrossingsBetween(samples, 25500, 125500), 200, 1);
}

TEST(SpeakerModelTest, OffSettlesToExactSilence) {
  const std::vector<float> samples = Tone(440, 1000, 101000, 150000);
  const size_t off = SampleAt(101000);
  EXPECT_EQ(PeakOf(samples, 0, SampleAt(1000)), 0.0f);
  EXPECT_GT(PeakOf(samples, SampleAt(2000), off), 0.9f * kA);
  EXPECT_LT(PeakOf(samples, SampleAt(2000), off), 1.2f * kA);  // ringing, not overload
  // Exactly zero, not merely quiet: once the last step has settled, no offset may remain.
  EXPECT_EQ(PeakOf(samples, off + kSettleSamples + 1, samples.size()), 0.0f);
}

TEST(SpeakerModelTest, ToneSwitchedOnAndOffAtOnceIsAShortClick) {
  // On and off share one time, so only their order makes this a click rather than a tone left on.
  const std::vector<float> samples = Tone(50, 10000, 10000, 20000);
  const size_t at = SampleAt(10000);
  EXPECT_EQ(PeakOf(samples, 0, at), 0.0f);
  EXPECT_GT(PeakOf(samples, at, at + kSettleSamples), 0.05f * kA);
  EXPECT_EQ(PeakOf(samples, at + kSettleSamples + 1, samples.size()), 0.0f);
}

class SpeakerModelAliasTest : public ::testing::TestWithParam<uint16_t> {};

// At 48000 Hz the limit is 24000, and each frequency tried lies above it. Unfiltered, 30000 Hz
// would be heard at about 18000 Hz, and 44100 Hz at about 3900 Hz.
TEST_P(SpeakerModelAliasTest, ToneAboveHalfTheSampleRateStaysQuiet) {
  const std::vector<float> samples = Tone(GetParam(), 0, 1000000, 1000000);
  // Away from the clicks of on and off.
  double energy = 0;
  const size_t from = SampleAt(100000);
  const size_t to = SampleAt(900000);
  for (size_t i = from; i < to; ++i) energy += double{samples[i]} * samples[i];
  const double rms = std::sqrt(energy / static_cast<double>(to - from));
  // Sampled without band-limiting, the wave would fold down at about kA.
  EXPECT_LT(rms, 0.001 * kA);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, SpeakerModelAliasTest, ::testing::Values(30000, 44100, 65535));

TEST(SpeakerModelTest, ToneAnHourLaterSoundsTheSame) {
  // The low rate keeps the hour down to 28.8 million samples, where 48000 Hz would need 172.8
  // million.
  constexpr int kLowRateHz = 8000;
  constexpr uint64_t kHourUs = 3600ull * 1000000;
  const std::vector<float> samples =
      RenderAll({{0, 440}, {50000, 0}, {kHourUs, 440}, {kHourUs + 50000, 0}}, kHourUs + 60000, kLowRateHz);
  const size_t later = SampleAt(kHourUs, kLowRateHz);
  for (size_t i = 0; i < SampleAt(60000, kLowRateHz); ++i) {
    // ASSERT stops at the first difference, which would otherwise be reported for up to 480
    // samples.
    ASSERT_NEAR(samples[later + i], samples[i], 1e-5f) << "sample " << i;
  }
  // Two silent stretches would also match, so the tone must be shown to sound.
  EXPECT_GT(PeakOf(samples, 0, SampleAt(50000, kLowRateHz)), 0.9f * kA);
}

}  // namespace
