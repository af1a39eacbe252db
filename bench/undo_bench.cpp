// SPDX-License-Identifier: GPL-2.0-or-later
// What the comforts around a long game cost: an undo at the end of the
// whole winning game (the world made afresh and every command replayed),
// and the recovery trace kept after a command.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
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

// A history of so many commands, all of one line, kept in a recovery trace
// in the temporary folder, on a machine as in the program (a long history
// is written with pauses for the host).
struct KeptGame {
  explicit KeptGame(int64_t commands) : count(static_cast<size_t>(commands)) {
    std::string error;
    recovery = command::RecoveryTrace::Open((folder / "morvandia").string(), error);
    recovery->Keep(History());
  }
  command::HistoryLines History() const {
    static const std::string line = "atravesar puerta de espinos";
    return {count, [](size_t) -> const std::string& { return line; }, revision};
  }
  hosts::HeadlessHost host;
  platform::PowerOn machine{host};
  const testing_support::TemporaryFolder folder{"morvandia-undo-bench"};
  std::unique_ptr<command::RecoveryTrace> recovery;
  size_t count;
  uint64_t revision = 0;
};

// What one more command costs the recovery trace of a game of so many
// commands: its line added to the trace and flushed to the disk.
void BM_KeepTheRecoveryTraceAfterACommand(benchmark::State& state) {
  KeptGame game(state.range(0));
  for (auto _ : state) {
    ++game.count;
    game.recovery->Keep(game.History());
  }
}
BENCHMARK(BM_KeepTheRecoveryTraceAfterACommand)->Arg(100)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// What a command that takes one back ("DESHACER") costs it: the trace
// written anew, as long as the game.
void BM_KeepTheRecoveryTraceAfterAnUndo(benchmark::State& state) {
  KeptGame game(state.range(0));
  for (auto _ : state) {
    ++game.revision;
    game.recovery->Keep(game.History());
  }
}
BENCHMARK(BM_KeepTheRecoveryTraceAfterAnUndo)->Arg(100)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
