// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a long trace's contents into lines: a 20 MB trace of 1.6 million
// commands, as the page may be given one, with CR LF line ends.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "command/trace_file.h"

namespace {

void BM_ParseTwentyMegabyteTrace(benchmark::State& state) {
  constexpr std::array kLines = {"tomar piedra", "abrir puerta", "atravesar puerta", "mirar", "porciento"};
  std::string contents;
  for (size_t i = 0; contents.size() < (size_t{20} << 20); ++i)
    contents += std::string(kLines[i % 5]) + "\r\n";
  for (auto _ : state) benchmark::DoNotOptimize(command::ParseTraceLines(contents));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * contents.size()));
}
BENCHMARK(BM_ParseTwentyMegabyteTrace)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
