// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/audio/speaker_output.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <span>
#include <vector>

#include "hosts/audio/tone_queue.h"
#include "platform/speaker_model.h"

namespace hosts {
namespace {

constexpr int kWantedRateHz = 48000;
constexpr Uint16 kWantedBufferFrames = 512;
// Events are placed this much plus one device buffer ahead of what the stream
// has rendered: room for the audio thread to wake late or render in bursts.
constexpr uint64_t kLatencyUs = 40000;

// Sound libraries report a missing sound card on standard error, which is
// the player's terminal; while the device is being looked for, that output
// goes nowhere. SDL's own errors come back through SDL_GetError instead.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

struct SpeakerOutput::Device {
  SDL_AudioDeviceID id = 0;
  std::optional<ToneQueue> queue;
  // The audio thread's own, once the device plays.
  std::optional<platform::SpeakerModel> model;
  std::vector<ToneQueue::Event> taken;

  static void SDLCALL Fill(void* userdata, Uint8* stream, int length_bytes) {
    auto& device = *static_cast<Device*>(userdata);
    device.taken.clear();
    device.queue->Take(device.taken);
    PlayInto(*device.model, device.taken);
    device.model->Render(std::span(reinterpret_cast<float*>(stream), length_bytes / sizeof(float)));
    device.queue->Reached(device.model->RenderedUntilUs(), device.model->Idle());
  }
};

std::unique_ptr<SpeakerOutput> SpeakerOutput::Open(bool mute) {
  std::unique_ptr<SpeakerOutput> output(new SpeakerOutput);
  if (mute) return output;
  QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return output;

  auto device = std::make_unique<Device>();
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRateHz;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kWantedBufferFrames;
  wanted.callback = &Device::Fill;
  wanted.userdata = device.get();
  SDL_AudioSpec obtained{};
  device->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device->id == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return output;
  }
  // The device starts paused: nothing runs the callback yet.
  const uint64_t buffer_us = uint64_t{obtained.samples} * 1000000 / static_cast<uint64_t>(obtained.freq);
  device->queue.emplace(kLatencyUs + buffer_us);
  device->model.emplace(obtained.freq);
  SDL_PauseAudioDevice(device->id, 0);
  output->device_ = std::move(device);
  return output;
}

SpeakerOutput::~SpeakerOutput() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_->id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SpeakerOutput::ToneOn(uint64_t time_us, uint16_t freq_hz) {
  if (device_) device_->queue->Push(time_us, freq_hz);
}

void SpeakerOutput::ToneOff(uint64_t time_us) {
  if (device_) device_->queue->Push(time_us, 0);
}

}  // namespace hosts
