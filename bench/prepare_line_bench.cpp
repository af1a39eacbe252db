// SPDX-License-Identifier: GPL-2.0-or-later
#include <benchmark/benchmark.h>

#include <string>

#include "command/vocabulary.h"
#include "platform/cp437.h"

namespace {

// One typed command put into the interpreter's form, as every turn does.
void BM_PrepareLine(benchmark::State& state, const std::string& typed) {
  command::InitWordTables();
  for (auto _ : state) {
    std::string line = typed;
    command::PrepareLine(line);
    benchmark::DoNotOptimize(line);
  }
}

BENCHMARK_CAPTURE(
    BM_PrepareLine, command,
    platform::Cp437FromUtf8("ABRIR LA PUERTA DEL NORTE {CON CUIDADO} DICIENDO 'ábrete sésamo'"));
BENCHMARK_CAPTURE(BM_PrepareLine, full_line, std::string(127, 'A') + " " + std::string(127, 'B'));

}  // namespace

BENCHMARK_MAIN();
