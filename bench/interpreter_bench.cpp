// SPDX-License-Identifier: GPL-2.0-or-later
// Commands per second through the interpreter on a world of the real size,
// with the answers typed out to the game window on the headless host.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "command/game.h"
#include "command/vocabulary.h"
#include "edition_chosen.h"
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
using Turn = std::array<const char*, 8>;
constexpr Turn kTurn = {
    "mirar",        "tomar la cosa 2", "mirar cosa 2", "inventario",
    "dejar cosa 2", "ver cosa 1",      "xyzzy",        "ir por la salida",
};
// The same in English; the ring's things have no English names, so they are
// named as in Spanish.
constexpr Turn kEnglishTurn = {
    "look",        "take the cosa 2", "look at cosa 2", "inventory",
    "drop cosa 2", "inspect cosa 1",  "xyzzy",          "go salida",
};

void PrepareAndExecute(benchmark::State& state, console::Language edition, const Turn& turn) {
  testing_support::GameMachine<> machine;
  const testing_support::EditionChosen chosen(edition);
  world::Character player("Indy", "Sad");
  command::Game game(&player, command::VerbTable);
  BuildRing(game);
  game.EnterFirstRoom();

  size_t next = 0;
  for (auto _ : state) {
    testing_support::CarryOut(game, turn[next]);
    next = (next + 1) % turn.size();
    if (next == 0) machine.host.ClearTones();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PrepareAndExecute(benchmark::State& state) {
  PrepareAndExecute(state, console::Language::Spanish, kTurn);
}
BENCHMARK(BM_PrepareAndExecute);

// English lines in the English edition, and the Spanish lines there, each
// read in the language of its command word.
void BM_PrepareAndExecuteInEnglish(benchmark::State& state) {
  PrepareAndExecute(state, console::Language::English, kEnglishTurn);
}
BENCHMARK(BM_PrepareAndExecuteInEnglish);

void BM_PrepareAndExecuteSpanishInTheEnglishEdition(benchmark::State& state) {
  PrepareAndExecute(state, console::Language::English, kTurn);
}
BENCHMARK(BM_PrepareAndExecuteSpanishInTheEnglishEdition);

}  // namespace

BENCHMARK_MAIN();
