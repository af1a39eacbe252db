// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hosts/audio/tone_queue.h"
#include "platform/speaker_model.h"

namespace hosts {

// The PC speaker through the page's Web Audio: the speaker model renders the
// tone events a fixed latency behind the host's clock, and each stretch of
// samples that is not silence is scheduled on the sound output's clock right
// after the one before, so an effect keeps its timing exactly. Nothing is
// rendered while the speaker is silent; the next tone starts the stream
// afresh. Silent while the page has no sound output.
class BrowserSpeaker {
 public:
  static constexpr uint32_t kLatencyUs = 60'000;
  // While a sound plays, Pump wants to be called at least this often.
  static constexpr int kPumpIntervalMs = 20;

  void ToneOn(uint64_t host_time_us, uint16_t freq_hz);
  void ToneOff(uint64_t host_time_us);

  // Renders what is due and hands it to the page; true while sound is still
  // to come.
  bool Pump();

 private:
  void Push(uint64_t host_time_us, uint16_t freq_hz);
  bool Quiet() const;

  std::optional<platform::SpeakerModel> model_;
  int sample_rate_hz_ = 0;
  ToneQueue queue_{kLatencyUs};
  std::vector<ToneQueue::Event> events_;
  std::vector<float> samples_;
  uint64_t samples_rendered_ = 0;
  // The sound output's time of the model's first sample, in seconds.
  double origin_s_ = 0;
  uint64_t last_event_us_ = 0;  // on the model's clock
};

}  // namespace hosts
