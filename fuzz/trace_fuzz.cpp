// SPDX-License-Identifier: GPL-2.0-or-later
// Replays arbitrary trace files on a fresh world of Morvandia: whatever the
// bytes, the file reads, every entry is a line of 1 to 255 characters, the
// replay ends, and the world keeps its invariants.
#include <fstream>

#include "command/trace_file.h"
#include "content/build_world.h"
#include "content/world_game.h"
#include "fuzz_world.h"
#include "temporary_folder.h"

namespace {

// A folder of the fuzzer's own, made once, for the one trace file it writes.
const std::string& TracePath() {
  static const testing_support::TemporaryFolder folder("morvandia-trace-fuzz");
  static const std::string path = (folder / "TRAVEL.TRK").string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzing::Machine machine;
  machine.host.ClearTones();
  {
    std::ofstream out(TracePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  world::Character player("Indy", "Sad");
  content::WorldGame game(&player, command::VerbTable);
  content::AssembleWorld(game, content::MakeRooms());
  game.EnterFirstRoom();
  const size_t objects = fuzzing::CheckWorld(game, player, SIZE_MAX);

  game.ReplayTrace(TracePath());

  if (game.Replaying()) fuzzing::Broken("the replay did not end");
  const console::CommandLog& log = *game.Log();
  for (int i = 0; i < log.Count(); ++i) {
    if (log.At(i).empty() || log.At(i).size() > command::kMaxTraceLine) fuzzing::Broken("a bad entry");
  }
  fuzzing::CheckWorld(game, player, objects);
  return 0;
}
