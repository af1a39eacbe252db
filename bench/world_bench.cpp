// The world's assembly at start-up, and the winning test that runs before
// every command.
#include <benchmark/benchmark.h>

#include <memory>

#include "command/vocabulary.h"
#include "content/build_world.h"
#include "content/room_catalogue.h"
#include "content/world_game.h"
#include "platform/cp437.h"

namespace {

// The 55 rooms furnished with the whole world, inside a game.
struct World {
  World() {
    content::RoomArray numbers{};
    for (int number = 1; number <= content::kRoomCount; ++number) {
      const content::RoomEntry& entry = content::RoomCatalogue(number);
      auto room = std::make_unique<world::Room>(platform::Cp437FromUtf8(entry.name),
                                                platform::Cp437FromUtf8(entry.description));
      numbers[static_cast<size_t>(number)] = room.get();
      game.Append(std::move(room));
    }
    content::BuildWorld(numbers);
  }
  world::Character player{"Indy", "Sad"};
  content::WorldGame game{&player, command::VerbTable};
};

void BM_BuildWorld(benchmark::State& state) {
  for (auto _ : state) {
    World world;
    benchmark::DoNotOptimize(world.game.Count());
  }
}
BENCHMARK(BM_BuildWorld);

void BM_WonOnAFreshWorld(benchmark::State& state) {
  World world;
  for (auto _ : state) benchmark::DoNotOptimize(world.game.Won());
}
BENCHMARK(BM_WonOnAFreshWorld);

}  // namespace

BENCHMARK_MAIN();
