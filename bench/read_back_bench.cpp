// SPDX-License-Identifier: GPL-2.0-or-later
// The game's text kept for reading back: the heap it takes per line, and
// the time PgUp and Esc take on a long text.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "console/read_back.h"
#include "console/screen_window.h"
#include "hosts/headless/headless_host.h"
#include "platform/keys.h"
#include "platform/machine.h"

namespace {

// A line of the game's prose, as long as the window's lines mostly are.
const std::string kLine(70, 'x');

size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_KeepLines(benchmark::State& state) {
  const auto lines = static_cast<size_t>(state.range(0));
  for (auto _ : state) {
    const size_t before = HeapInUse();
    auto kept = std::make_unique<console::ReadBack>();
    for (size_t i = 0; i < lines; ++i) kept->LineWritten(kLine);
    state.counters["heap_bytes_per_line"] =
        static_cast<double>(HeapInUse() - before) / static_cast<double>(lines);
    benchmark::DoNotOptimize(kept->Rows().size());
  }
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(lines * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KeepLines)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// PgUp on the window's text, then Esc: the pager drawn on the last page and
// the screen put back.
void BM_OpenAndCloseOnALongText(benchmark::State& state) {
  hosts::HeadlessHost host;
  platform::PowerOn machine(host);
  console::ScreenWindow window{console::kGameWindow};
  for (int64_t i = 0; i < state.range(0); ++i) window.TextSoFar().LineWritten(kLine);
  window.TextSoFar().ReadStarted();
  for (auto _ : state) {
    host.PressKey(platform::CharKey(platform::kKeyEscape));
    window.TextSoFar().Show();
  }
}
BENCHMARK(BM_OpenAndCloseOnALongText)->Arg(100)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
