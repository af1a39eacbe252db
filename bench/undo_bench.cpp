// SPDX-License-Identifier: GPL-2.0-or-later
// What the comforts around a long game cost: an undo at the end of the
// whole winning game (the world made afresh and every command replayed),
// and the recovery trace written after a command.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "command/recovery_trace.h"
#include "command/vocabulary.h"
#include "content/world_game.h"
#include "game_machine.h"
#include "platform/cp437.h"
#include "temporary_folder.h"
#include "winning_trace.h"

namespace {

struct Session {
  Session() {
    machine.game.window.SetHistory(game.Log());
    game.MakeFreshWorld();
  }
  void Type(const std::string& utf8) {
    game.Won();
    testing_support::CarryOut(game, platform::Cp437FromUtf8(utf8));
  }
  testing_support::GameMachine<> machine;
  world::Character player{"Indy", "Sad"};
  content::WorldGame game{&player, command::VerbTable};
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
  const testing_support::TemporaryFolder folder("morvandia-undo-bench");
  std::string error;
  auto recovery = command::RecoveryTrace::Open((folder / "morvandia").string(), error);
  std::vector<std::string> lines(static_cast<size_t>(state.range(0)), "atravesar puerta de espinos");
  bool odd = false;
  for (auto _ : state) {
    lines.back() = (odd = !odd) ? "tomar hacha" : "dejar hacha";  // a history that changed
    recovery->Keep(lines);
  }
}
BENCHMARK(BM_KeepTheRecoveryTrace)->Arg(200)->Arg(5'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
