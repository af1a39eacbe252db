// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/browser/browser_speaker.h"

#include <algorithm>

#include "hosts/browser/page_bridge.h"

namespace hosts {
namespace {

// The last step of a tone rings for 2 * kStepHalfWidthSamples samples; at
// any rate in use that is over long before this.
constexpr uint64_t kRingingUs = 2'000;

}  // namespace

void BrowserSpeaker::ToneOn(uint64_t host_time_us, uint16_t freq_hz) { Push(host_time_us, freq_hz); }
void BrowserSpeaker::ToneOff(uint64_t host_time_us) { Push(host_time_us, 0); }

bool BrowserSpeaker::Quiet() const {
  return model_->Idle() && events_.empty() && model_->RenderedUntilUs() >= last_event_us_ + kRingingUs;
}

void BrowserSpeaker::Push(uint64_t host_time_us, uint16_t freq_hz) {
  if (!model_) {
    // The page gets its sound output with the player's first key or click.
    const int rate = static_cast<int>(morvandia_page_audio_rate());
    if (rate <= 0) return;
    sample_rate_hz_ = rate;
    model_.emplace(rate);
  }
  queue_.Take(events_);
  if (Quiet()) {
    // Silence lies behind: the stream starts again now on the output's clock.
    origin_s_ = morvandia_page_audio_now() - static_cast<double>(samples_rendered_) / sample_rate_hz_;
    queue_.Reached(model_->RenderedUntilUs(), true);
  }
  queue_.Push(host_time_us, freq_hz);
  Pump();
}

bool BrowserSpeaker::Pump() {
  if (!model_) return false;
  queue_.Take(events_);
  last_event_us_ = std::max(last_event_us_, PlayInto(*model_, events_));
  events_.clear();
  if (Quiet()) return false;
  // Rendered up to half the latency ahead of the output, so that an event
  // of the host's present moment still lies ahead of what is rendered.
  const double stream_now_s = morvandia_page_audio_now() - origin_s_;
  const auto until_us = static_cast<uint64_t>(std::max(0.0, stream_now_s * 1e6) + kLatencyUs / 2);
  samples_.clear();
  model_->RenderUntil(until_us, samples_);
  if (!samples_.empty()) {
    const double start_s = origin_s_ + static_cast<double>(samples_rendered_) / sample_rate_hz_;
    samples_rendered_ += samples_.size();
    const bool sound = std::any_of(samples_.begin(), samples_.end(), [](float s) { return s != 0; });
    if (sound) morvandia_page_audio_play(samples_.data(), static_cast<int>(samples_.size()), start_s);
  }
  queue_.Reached(model_->RenderedUntilUs(), model_->Idle());
  return !Quiet();
}

}  // namespace hosts
