// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <memory>
#include <string_view>

#include "platform/host.h"

namespace hosts {

// Another host, with the display facts of an adapter chosen by the player
// instead of its own; everything else is the other host's.
class ForcedDisplayHost : public platform::Host {
 public:
  // Takes over the host, which must not be null because the forwarding calls use it unchecked. The
  // display facts are copied, so the caller's need not outlive this call.
  ForcedDisplayHost(std::unique_ptr<platform::Host> host, const platform::DisplayFacts& display)
      : host_(std::move(host)), display_(display) {}

  void Present(const platform::TextScreen& screen) override { host_->Present(screen); }
  platform::KeyEvent ReadKey() override { return host_->ReadKey(); }
  void Awaiting(const platform::Awaited& awaited) override { host_->Awaiting(awaited); }
  void StatusShown(std::string_view word, std::string_view place) override {
    host_->StatusShown(word, place);
  }
  void LineEdited(std::string_view line) override { host_->LineEdited(line); }
  bool KeyWaiting() override { return host_->KeyWaiting(); }
  bool TakeBreak() override { return host_->TakeBreak(); }
  void ReplayProgress(uint64_t done, uint64_t total) override { host_->ReplayProgress(done, total); }
  // Waits and clock readings go to the same host, so both follow its notion of time.
  void WaitMs(uint32_t delay_ms) override { host_->WaitMs(delay_ms); }
  uint64_t NowUs() override { return host_->NowUs(); }
  void ToneOn(uint16_t freq_hz) override { host_->ToneOn(freq_hz); }
  void ToneOff() override { host_->ToneOff(); }
  platform::TimeOfDay LocalTime() override { return host_->LocalTime(); }
  uint64_t FreeMemoryBytes() override { return host_->FreeMemoryBytes(); }
  // The one call that stops here: the wrapped host is not asked, so its own display facts cannot
  // affect the answer.
  platform::DisplayFacts Display() override { return display_; }

 private:
  // Sole owner: the wrapped host is destroyed together with this object.
  std::unique_ptr<platform::Host> host_;
  platform::DisplayFacts display_;
};

}  // namespace hosts
