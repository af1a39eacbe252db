// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speaker_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {
namespace {

constexpr int kHalfWidth = SpeakerModel::kStepHalfWidthSamples;
constexpr int kWidth = 2 * kHalfWidth;
// Steps are placed to 1/kPhases of a sample, with linear interpolation
// between neighbouring phases.
constexpr int kPhases = 64;
// Kaiser window shape: about 80 dB of stop-band attenuation over 32 taps.
constexpr double kKaiserBeta = 8.0;
// A tone switched off at the instant it was switched on still gave the
// cone a kick: the port writes between on and off took a few microseconds.
constexpr uint64_t kShortestPulseUs = 10;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// steps[phase][m - 1]: the band-limited unit step, as seen by the m-th
// sample (m = 1 .. kWidth) after a step that lies phase / kPhases of a
// sample past a sample, delayed by kHalfWidth. The step's impulse is a
// Kaiser-windowed sinc cut off at half the sample rate: what folds back
// lies in the top fifth of the band, above hearing.
using StepTable = std::array<std::array<float, kWidth>, kPhases + 1>;

// The modified Bessel function of the first kind and order 0, by its power
// series: the sum of ((x/2)^k / k!)^2, whose terms shrink fast for the
// arguments of the window (at most kKaiserBeta).
double BesselI0(double x) {
  const double quarter_square = x * x / 4;
  double term = 1.0;
  double sum = 1.0;
  for (int k = 1; term > sum * 1e-17; ++k) {
    term *= quarter_square / (double{1} * k * k);
    sum += term;
  }
  return sum;
}

double WindowedSinc(double x) {
  // The window's peak, which scales it to 1 at the centre.
  static const double peak = BesselI0(kKaiserBeta);
  double ratio = x / kHalfWidth;
  double window = BesselI0(kKaiserBeta * std::sqrt(std::max(0.0, 1.0 - ratio * ratio))) / peak;
  double sinc = x == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
  return sinc * window;
}

StepTable BuildStepTable() {
  // The step is the running integral of the impulse over [-kHalfWidth, x],
  // by the trapezoid rule on a grid kOversampling times finer than the
  // table, normalised to end at exactly 1.
  constexpr int kOversampling = 16;
  constexpr int kGridPoints = kWidth * kPhases;
  constexpr double kDx = 1.0 / (kPhases * kOversampling);
  std::vector<double> step(kGridPoints + 1, 0.0);
  double integral = 0.0;
  double previous = WindowedSinc(-kHalfWidth);
  for (int k = 1; k <= kGridPoints * kOversampling; ++k) {
    double value = WindowedSinc(-kHalfWidth + k * kDx);
    integral += (previous + value) * kDx / 2;
    previous = value;
    if (k % kOversampling == 0) step[k / kOversampling] = integral;
  }
  StepTable table{};
  for (int phase = 0; phase <= kPhases; ++phase) {
    for (int m = 1; m <= kWidth; ++m) {
      // x = m - kHalfWidth - phase / kPhases, on the grid that starts at -kHalfWidth.
      table[phase][m - 1] = static_cast<float>(step[m * kPhases - phase] / integral);
    }
  }
  return table;
}

const StepTable& Steps() {
  static const StepTable table = BuildStepTable();
  return table;
}

}  // namespace

// Builds the shared table of steps now, so that no render pays for it.
SpeakerModel::SpeakerModel(int sample_rate_hz) : sample_rate_hz_(sample_rate_hz) { Steps(); }

void SpeakerModel::ToneOn(uint64_t time_us, uint16_t freq_hz) { Queue(time_us, freq_hz); }

void SpeakerModel::ToneOff(uint64_t time_us) { Queue(time_us, 0); }

void SpeakerModel::Queue(uint64_t time_us, uint16_t freq_hz) {
  time_us = std::max(time_us, last_queued_us_);
  if (freq_hz == 0 && queued_on_) time_us = std::max(time_us, last_queued_us_ + kShortestPulseUs);
  events_.push_back({time_us, freq_hz});
  last_queued_us_ = time_us;
  queued_on_ = freq_hz != 0;
}

double SpeakerModel::EventPosition(const Event& event) const {
  return static_cast<double>(event.time_us * static_cast<uint64_t>(sample_rate_hz_)) / 1e6;
}

double SpeakerModel::NextTogglePosition() const {
  if (!tone_on_) return kInfinity;
  return toggles_from_position_ + static_cast<double>(next_toggle_) * half_period_samples_;
}

void SpeakerModel::Render(std::span<float> out) {
  for (float& sample : out) {
    // Every step before this sample's position reaches it.
    const double position = static_cast<double>(next_sample_);
    for (;;) {
      double event_position = events_.empty() ? kInfinity : EventPosition(events_.front());
      double toggle_position = NextTogglePosition();
      if (event_position <= toggle_position && event_position < position) {
        // A late event cannot change samples already rendered.
        Apply(events_.front(), std::max({event_position, position - 1, last_step_position_}));
        events_.pop_front();
      } else if (toggle_position < event_position && toggle_position < position) {
        Toggle();
      } else {
        break;
      }
    }
    const size_t slot = next_sample_ % kRingSize;
    settled_level_ += settling_[slot];
    sample = settled_level_ + ringing_[slot];
    settling_[slot] = 0;
    ringing_[slot] = 0;
    ++next_sample_;
  }
}

void SpeakerModel::RenderUntil(uint64_t time_us, std::vector<float>& out) {
  uint64_t end_sample = (time_us * static_cast<uint64_t>(sample_rate_hz_) + 999999) / 1000000;
  if (end_sample <= next_sample_) return;
  size_t start = out.size();
  out.resize(start + static_cast<size_t>(end_sample - next_sample_));
  Render(std::span<float>(out).subspan(start));
}

uint64_t SpeakerModel::RenderedUntilUs() const {
  return next_sample_ * 1000000 / static_cast<uint64_t>(sample_rate_hz_);
}

bool SpeakerModel::Idle() const { return events_.empty() && !tone_on_; }

void SpeakerModel::Apply(const Event& event, double position) {
  if (event.freq_hz == 0) {
    AddStep(position, -level_);
    level_ = 0;
    tone_on_ = false;
    return;
  }
  const uint32_t divisor = std::clamp<uint32_t>(kTimerClockHz / event.freq_hz, 1, 65536);
  const double half_period_samples = divisor * static_cast<double>(sample_rate_hz_) / (2.0 * kTimerClockHz);
  if (tone_on_) {
    // The timer takes a new count at the end of the half-cycle under way.
    toggles_from_position_ = NextTogglePosition();
    next_toggle_ = 0;
  } else {
    // Switched on, the timer starts afresh with its output high.
    toggles_from_position_ = position;
    next_toggle_ = 1;
    tone_on_ = true;
    AddStep(position, kAmplitude);
    level_ = kAmplitude;
  }
  half_period_samples_ = half_period_samples;
}

void SpeakerModel::Toggle() {
  double position = NextTogglePosition();
  ++next_toggle_;
  level_ = -level_;
  AddStep(position, 2 * level_);
}

void SpeakerModel::AddStep(double position, float delta) {
  last_step_position_ = position;
  if (delta == 0) return;
  const auto whole = static_cast<uint64_t>(position);
  const double scaled = (position - static_cast<double>(whole)) * kPhases;
  const int phase = std::min(static_cast<int>(scaled), kPhases - 1);
  const auto weight = static_cast<float>(scaled - phase);
  const auto& below = Steps()[phase];
  const auto& above = Steps()[phase + 1];
  for (int m = 1; m <= kWidth; ++m) {
    float step = below[m - 1] + weight * (above[m - 1] - below[m - 1]);
    ringing_[(whole + m) % kRingSize] += delta * step;
  }
  settling_[(whole + kWidth + 1) % kRingSize] += delta;
}

}  // namespace platform
