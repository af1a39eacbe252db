// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/audio/tone_queue.h"

#include <algorithm>

namespace hosts {

// Push shifts host times by an offset that holds for a whole burst; each audio callback then runs
// Take, PlayInto, a render and Reached, whose report lets a later Push choose a new offset.
void ToneQueue::Push(uint64_t host_time_us, uint16_t freq_hz) {
  std::lock_guard lock(mutex_);
  const auto host_us = static_cast<int64_t>(host_time_us);
  // idle_ stays true until Take, so the empty check keeps a burst's second event from resetting
  // the offset. With 200000 rendered, latency 50000 and host time 1000, the offset is 249000; an
  // event at 1500 lands at 250500.
  if (idle_ && waiting_.empty()) {
    stream_minus_host_us_ = static_cast<int64_t>(rendered_until_us_ + latency_us_) - host_us;
  }
  // A negative sum would turn into a huge time in the unsigned cast below.
  const int64_t stream_us = std::max<int64_t>(0, host_us + stream_minus_host_us_);
  waiting_.push_back({static_cast<uint64_t>(stream_us), freq_hz});
}

void ToneQueue::Take(std::vector<Event>& events) {
  std::lock_guard lock(mutex_);
  // Until the stream reports again, the events taken now are not rendered.
  if (!waiting_.empty()) idle_ = false;
  events.insert(events.end(), waiting_.begin(), waiting_.end());
  waiting_.clear();
}

void ToneQueue::Reached(uint64_t rendered_until_us, bool idle) {
  std::lock_guard lock(mutex_);
  // Set under one lock, so Push cannot pair a new idle flag with an old position.
  rendered_until_us_ = rendered_until_us;
  idle_ = idle;
}

uint64_t PlayInto(platform::SpeakerModel& model, std::span<const ToneQueue::Event> events) {
  uint64_t latest_us = 0;
  for (const ToneQueue::Event& event : events) {
    model.ToneOn(event.time_us, event.freq_hz);
    latest_us = std::max(latest_us, event.time_us);
  }
  return latest_us;
}

}  // namespace hosts
