// SPDX-License-Identifier: GPL-2.0-or-later
// Commands per second through the interpreter on a world of the real size,
// with the answers typed out to the game window on the headless host.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "command/game.h"
#include "command/vocabulary.h"
#include "game_machine.h"
#include "world/doors.h"

namespace {

constexpr int kRooms = 55;
constexpr int kThingsPerRoom = 3;

// 55 rooms in a ring, each with three things and a passage to the next:
// 220 objects besides the rooms.
void BuildRing(command::Game& game) {
  for (int number = 1; number <= kRooms; ++number) {
    game.Append(std::make_unique<world::Room>("la sala " + std::to_string(number),
                                              "Una sala de piedra con tres cosas y una salida."));
  }
  for (int number = 1; number <= kRooms; ++number) {
    auto& room = static_cast<world::Room&>(*game.At(number - 1));
    for (int thing = 1; thing <= kThingsPerRoom; ++thing) {
      room.Append(std::make_unique<world::Thing>("Cosa " + std::to_string(thing), "Una cosa corriente.",
                                                 static_cast<uint8_t>(thing)));
    }
    auto& next = static_cast<world::Room&>(*game.At(number % kRooms));
    room.Append(std::make_unique<world::Passage>("Salida", "Un pasadizo.", "Sigue adelante.", &next));
  }
}

// A turn of typical commands that leaves the world as it found it, one
// room further on.
constexpr std::array<const char*, 8> kTurn = {
    "mirar",        "tomar la cosa 2", "mirar cosa 2", "inventario",
    "dejar cosa 2", "ver cosa 1",      "xyzzy",        "ir por la salida",
};

void BM_PrepareAndExecute(benchmark::State& state) {
  testing_support::GameMachine<> machine;
  world::Character player("Indy", "Sad");
  command::Game game(&player, command::VerbTable);
  BuildRing(game);
  game.EnterFirstRoom();

  size_t next = 0;
  for (auto _ : state) {
    testing_support::CarryOut(game, kTurn[next]);
    next = (next + 1) % kTurn.size();
    if (next == 0) machine.host.ClearTones();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrepareAndExecute);

}  // namespace

BENCHMARK_MAIN();
