// SPDX-License-Identifier: GPL-2.0-or-later
// Rendering speed of the speaker model on the game's longest effect.
#include <benchmark/benchmark.h>

#include <span>
#include <vector>

#include "console/sound_effects.h"
#include "hosts/headless/headless_host.h"
#include "platform/machine.h"
#include "platform/speaker_model.h"

namespace {

struct Recording {
  std::vector<hosts::HeadlessHost::ToneEvent> events;
  uint64_t end_us;
};

Recording RecordWinSound() {
  hosts::HeadlessHost host;
  platform::PowerOn machine(host);
  platform::SeedRandom(1);
  console::WinSound();
  return {host.Tones(), host.NowUs()};
}

void BM_RenderWinSound(benchmark::State& state) {
  const Recording recording = RecordWinSound();
  const int rate_hz = static_cast<int>(state.range(0));
  // In blocks the size of an audio device's buffer.
  std::vector<float> block(512);
  int64_t samples = 0;
  for (auto _ : state) {
    platform::SpeakerModel model(rate_hz);
    for (const auto& event : recording.events) {
      if (event.freq_hz == 0) {
        model.ToneOff(event.time_us);
      } else {
        model.ToneOn(event.time_us, event.freq_hz);
      }
    }
    while (model.RenderedUntilUs() < recording.end_us) {
      model.Render(block);
      samples += static_cast<int64_t>(block.size());
    }
    benchmark::DoNotOptimize(block.data());
  }
  state.SetItemsProcessed(samples);
  // How many times faster than it plays.
  state.counters["realtime_x"] =
      benchmark::Counter(static_cast<double>(samples) / rate_hz, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderWinSound)->Arg(44100)->Arg(48000);

}  // namespace

BENCHMARK_MAIN();
