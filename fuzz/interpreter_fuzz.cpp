// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary command lines to a fresh small world, one line per '\n'
// of the input, and checks the world after every line: each object owned
// once, the belongings within the carry limit, the player in a room.
#include "fuzz_world.h"
#include "small_world.h"

namespace {

// The longest command line a trace can replay; typed ones are shorter.
constexpr size_t kMaxLine = 255;

using fuzzing::CheckWorld;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzing::Machine machine;
  machine.host.ClearTones();  // the host keeps every tone; only this input's count
  world::Character player("Indy", "Sad");
  command::Game game(&player, command::VerbTable);
  for (auto& room : testing_support::MakeSmallWorld()) game.Append(std::move(room));
  game.EnterFirstRoom();
  size_t objects = CheckWorld(game, player, SIZE_MAX);

  size_t at = 0;
  while (at < size && !game.Finished()) {
    // A typed line holds only the printable codes 20h to FFh.
    std::string line;
    for (; at < size && data[at] != '\n'; ++at) {
      if (data[at] >= 0x20 && line.size() < kMaxLine) line += static_cast<char>(data[at]);
    }
    ++at;
    testing_support::CarryOut(game, line);
    objects = CheckWorld(game, player, objects);
  }
  return 0;
}
