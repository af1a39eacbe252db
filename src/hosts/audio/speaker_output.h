// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <memory>

namespace hosts {

// The PC speaker through the sound card: tone events on the host's clock are
// played by a speaker model on an SDL2 audio device, a fixed latency behind
// them and with their relative timing kept exactly. Only SDL's audio
// subsystem is used. When no device opens, or when muted, the speaker is
// silent and every call still works.
//
// Thread-safety: ToneOn and ToneOff may be called from one thread at a time
// (the host's); they never wait for the audio thread to render. Destruction
// stops the audio thread before anything is freed.
class SpeakerOutput {
 public:
  static std::unique_ptr<SpeakerOutput> Open(bool mute);
  ~SpeakerOutput();
  SpeakerOutput(const SpeakerOutput&) = delete;
  SpeakerOutput& operator=(const SpeakerOutput&) = delete;

  // time_us on the host's clock, which must not run backwards.
  void ToneOn(uint64_t time_us, uint16_t freq_hz);
  void ToneOff(uint64_t time_us);

  // Whether a device is open and playing.
  bool Audible() const { return device_ != nullptr; }

 private:
  struct Device;
  SpeakerOutput() = default;

  std::unique_ptr<Device> device_;
};

}  // namespace hosts
