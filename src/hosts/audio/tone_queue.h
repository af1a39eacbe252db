// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/speaker_model.h"

namespace hosts {

// Carries tone events from the host's thread to the audio thread and moves
// them from the host's clock onto the audio stream's. The first event after
// the speaker fell idle is placed a fixed latency ahead of what the stream
// has rendered; the events after it keep their distances to it exactly, so
// an effect plays with its own timing however the audio buffers fall. The
// clocks are matched again at the start of every burst, so the host's clock
// and the sound card's cannot drift apart.
//
// Thread-safe: Push from the host's thread; Take and Reached from the audio
// thread.
class ToneQueue {
 public:
  struct Event {
    uint64_t time_us;
    uint16_t freq_hz;  // 0: off
    friend bool operator==(const Event&, const Event&) = default;
  };

  explicit ToneQueue(uint64_t latency_us) : latency_us_(latency_us) {}

  // An event at time_us on the host's clock.
  void Push(uint64_t host_time_us, uint16_t freq_hz);
  // Moves the waiting events, in stream time, to the end of events.
  void Take(std::vector<Event>& events);
  // The stream has rendered up to rendered_until_us; idle: no tone is on and
  // every event taken so far has been rendered.
  void Reached(uint64_t rendered_until_us, bool idle);

 private:
  const uint64_t latency_us_;
  std::mutex mutex_;
  std::vector<Event> waiting_;
  int64_t stream_minus_host_us_ = 0;
  uint64_t rendered_until_us_ = 0;
  bool idle_ = true;
};

// Plays taken events into the model in their order (a frequency of 0 is the
// model's ToneOff); returns the latest of their times, 0 for none.
uint64_t PlayInto(platform::SpeakerModel& model, std::span<const ToneQueue::Event> events);

}  // namespace hosts
