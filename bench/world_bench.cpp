// SPDX-License-Identifier: GPL-2.0-or-later
// The world's assembly at start-up, and the winning test that runs before
// every command.
#include <benchmark/benchmark.h>

#include <memory>

#include "command/vocabulary.h"
#include "content/build_world.h"
#include "content/world_game.h"
#include "game_machine.h"

namespace {

// The 55 rooms furnished with the whole world, inside a game, on a machine
// with the game set up.
struct World {
  World() { content::AssembleWorld(game, content::MakeRooms()); }
  world::Character player{"Indy", "Sad"};
  content::WorldGame game{&player, command::VerbTable};
};

void BM_BuildWorld(benchmark::State& state) {
  testing_support::GameMachine<> machine;
  for (auto _ : state) {
    World world;
    benchmark::DoNotOptimize(world.game.Count());
  }
}
BENCHMARK(BM_BuildWorld);

void BM_WonOnAFreshWorld(benchmark::State& state) {
  testing_support::GameMachine<> machine;
  World world;
  for (auto _ : state) benchmark::DoNotOptimize(world.game.Won());
}
BENCHMARK(BM_WonOnAFreshWorld);

}  // namespace

BENCHMARK_MAIN();
