// SPDX-License-Identifier: GPL-2.0-or-later
// What the comforts around a long game cost: an undo at the end of the
// whole winning game (the world made afresh and every command replayed),
// and the recovery trace written after a command.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "command/recovery_trace.h"
#include "command/vocabulary.h"
#include "console/screen_window.h"
#include "content/world_game.h"
#include "hosts/headless/headless_host.h"
#include "platform/machine.h"
#include "platform/cp437.h"
#include "winning_trace.h"

namespace {

struct Session {
  Session() {
    console::InitWindowSettings();
    console::SetTypingDelay(0);
    console::Window = &window;
    window.OpenScreen();
    window.SetHistory(game.Log());
    game.MakeFreshWorld();
  }
  ~Session() { console::Window = nullptr; }
  void Type(const std::string& utf8) {
    game.Won();
    game.TakeTypedLine(platform::Cp437FromUtf8(utf8));
    game.PrepareCommand();
    game.Execute();
  }
  hosts::HeadlessHost host;
  platform::PowerOn machine{host};
  console::ScreenWindow window{{2, 2, 79, 24}};
  world::Character player{"Indy", "Sad"};
  content::WorldGame game{&player, MadeVerbTable()};

  static command::WordTable* MadeVerbTable() {
    command::InitWordTables();
    return command::VerbTable;
  }
};

// The winning game but its last line; each iteration takes that line's
// predecessor back and types it again.
void BM_UndoAtTheEndOfTheWholeGame(benchmark::State& state) {
  Session session;
  const auto& lines = testing_support::kWinningTrace;
  for (size_t i = 0; i + 1 < lines.size(); ++i) session.Type(lines[i]);
  for (auto _ : state) {
    session.Type("deshacer");
    session.Type(lines[lines.size() - 2]);
  }
  state.counters["commands_replayed"] = static_cast<double>(lines.size() - 2);
}
BENCHMARK(BM_UndoAtTheEndOfTheWholeGame)->Unit(benchmark::kMillisecond);

// The recovery trace of a game of so many commands rewritten after one
// more, in the temporary folder.
void BM_KeepTheRecoveryTrace(benchmark::State& state) {
  std::string folder = "/tmp/morvandia-undo-bench-XXXXXX";
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::string error;
  {
    auto recovery = command::RecoveryTrace::Open(folder + "/morvandia", error);
    std::vector<std::string> lines(static_cast<size_t>(state.range(0)), "atravesar puerta de espinos");
    bool odd = false;
    for (auto _ : state) {
      lines.back() = (odd = !odd) ? "tomar hacha" : "dejar hacha";  // a history that changed
      recovery->Keep(lines);
    }
  }
  std::system(("rm -rf " + folder).c_str());
}
BENCHMARK(BM_KeepTheRecoveryTrace)->Arg(200)->Arg(5'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
