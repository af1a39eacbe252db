// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/headless/headless_host.h"

#include <utility>

namespace hosts {

using platform::KeyEvent;

// Runs a program without real input or real waiting: keys and breaks queue up in the order given,
// and waits advance a counter that stamps the tones.
void HeadlessHost::TypeKeys(std::string_view cp437) {
  for (char ch : cp437) PressKey(platform::CharKey(static_cast<uint8_t>(ch)));
}

void HeadlessHost::PressKey(platform::Key key) { keys_.push_back({KeyEvent::Kind::Key, key}); }

void HeadlessHost::PressBreak() { keys_.push_back({KeyEvent::Kind::Break, {}}); }

void HeadlessHost::Present(const platform::TextScreen&) { ++presents_; }

KeyEvent HeadlessHost::ReadKey() {
  // A script that runs dry ends the program as closed input does.
  if (keys_.empty()) return {KeyEvent::Kind::EndOfInput, {}};
  KeyEvent event = keys_.front();
  keys_.pop_front();
  return event;
}

bool HeadlessHost::KeyWaiting() {
  // Only the front event counts: a break there hides the keys queued behind it.
  return report_waiting_keys && !keys_.empty() && keys_.front().kind == KeyEvent::Kind::Key;
}

void HeadlessHost::ReplayProgress(uint64_t done, uint64_t total) {
  last_replay_step_ = {done, total};
  ++replay_steps_;
  // Clearing the request once its step is met makes the break fire a single time.
  if (break_in_replay_ == done) {
    break_in_replay_.reset();
    replay_break_pending_ = true;
  }
}

bool HeadlessHost::TakeBreak() {
  // The replay's break goes first and leaves a scripted one queued for the next call.
  if (std::exchange(replay_break_pending_, false)) return true;
  if (keys_.empty() || keys_.front().kind != KeyEvent::Kind::Break) return false;
  keys_.pop_front();
  return true;
}

// Widened before multiplying: 5,000,000 ms is 5,000,000,000 us, more than 32 bits hold.
void HeadlessHost::WaitMs(uint32_t delay_ms) { now_us_ += uint64_t{delay_ms} * 1000; }

void HeadlessHost::ToneOn(uint16_t freq_hz) { tones_.push_back({now_us_, freq_hz}); }

void HeadlessHost::ToneOff() { tones_.push_back({now_us_, 0}); }

}  // namespace hosts
