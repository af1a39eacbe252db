// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace platform {

// The PC speaker as a sound source. Tone events with their times in
// microseconds go in; mono float samples come out, sample n standing for the
// time n / sample rate. While a tone is on, the timer drives the speaker
// between +kAmplitude and -kAmplitude at the timer's nearest frequency; off
// returns it to rest (0). Every step of the wave is band-limited, so tones
// near and above half the sample rate do not fold back into hearing.
//
// The output is a pure function of the events: the same events give the same
// samples, however the rendering is split into calls. Each step is spread
// over kStepHalfWidthSamples samples before and after its time, so the output
// lags the events by that many samples (a third of a millisecond at 48 kHz)
// and rendering up to a time needs only the events before it.
//
// Not thread-safe: one owner feeds and renders it.
class SpeakerModel {
 public:
  // The wave's level: the ringing of the steps stays well below 1, and as a
  // power of two the levels add up exactly, so silence is exactly 0.
  static constexpr float kAmplitude = 0.25f;
  static constexpr int kStepHalfWidthSamples = 16;
  // The speaker's timer divides this clock to make a tone.
  static constexpr uint32_t kTimerClockHz = 1193182;

  explicit SpeakerModel(int sample_rate_hz);

  // Events come in time order; one earlier than the last event is taken at
  // the last event's time, one earlier than the samples already rendered at
  // the first sample not yet rendered. Switched on, the wave starts at
  // +kAmplitude; a new frequency while on takes over at the end of the
  // half-cycle under way, as the timer does. A frequency of 0 is taken as
  // ToneOff.
  void ToneOn(uint64_t time_us, uint16_t freq_hz);
  void ToneOff(uint64_t time_us);

  // Renders the next out.size() samples.
  void Render(std::span<float> out);
  // Renders every sample before time_us not yet rendered, appending to out.
  void RenderUntil(uint64_t time_us, std::vector<float>& out);

  // The time of the first sample not yet rendered.
  uint64_t RenderedUntilUs() const;
  // No tone is on and no event is waiting.
  bool Idle() const;

 private:
  struct Event {
    uint64_t time_us;
    uint16_t freq_hz;  // 0: off
  };
  static constexpr int kRingSize = 64;  // more than the 2 * 16 + 1 samples a step reaches

  void Queue(uint64_t time_us, uint16_t freq_hz);
  double EventPosition(const Event& event) const;
  double NextTogglePosition() const;
  void Apply(const Event& event, double position);
  void Toggle();
  void AddStep(double position, float delta);

  int sample_rate_hz_;
  std::deque<Event> events_;
  uint64_t last_queued_us_ = 0;
  bool queued_on_ = false;

  uint64_t next_sample_ = 0;
  double last_step_position_ = 0;
  float level_ = 0;
  bool tone_on_ = false;
  // Toggle k of the current count lies at toggles_from_position_ + k half
  // periods.
  double toggles_from_position_ = 0;
  double half_period_samples_ = 0;
  uint64_t next_toggle_ = 0;

  // Samples ahead of next_sample_, by sample index modulo kRingSize: the
  // parts of steps still in progress, and the level changes of steps that
  // have settled.
  std::array<float, kRingSize> ringing_{};
  std::array<float, kRingSize> settling_{};
  float settled_level_ = 0;
};

}  // namespace platform
