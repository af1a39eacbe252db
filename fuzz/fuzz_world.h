// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// What every fuzz target of the game shares: a fresh emulated PC with a game
// window that answers every question with an empty line (an empty trace
// name does nothing, so a fuzzer never writes a file), and the check of the
// world's invariants after each command.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "command/game.h"
#include "command/vocabulary.h"
#include "console/screen_window.h"
#include "game_machine.h"
#include "world/breakable.h"

namespace fuzzing {

// The game window, answering every question with an empty line: an empty
// trace name does nothing, so the fuzzer never touches a file.
class NoAnswerWindow : public console::ScreenWindow {
 public:
  using ScreenWindow::ScreenWindow;
  std::string ReadLine() override { return ""; }
};

[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "world invariant broken: %s\n", what);
  std::abort();
}

// Every object reachable from an owner, each seen once; a breakable's
// hidden thing is owned by it.
inline void Collect(const world::Thing& owner, std::set<const world::Thing*>& seen) {
  for (int i = 0; i < owner.Count(); ++i) {
    const world::Thing* entry = owner.At(i);
    if (entry == nullptr) Broken("an empty entry");
    if (!seen.insert(entry).second) Broken("an object owned twice");
    Collect(*entry, seen);
    if (entry->ExactKind() == world::Kind::Breakable) {
      const world::Thing* hidden = static_cast<const world::Breakable*>(entry)->HiddenThing();
      if (hidden != nullptr) {
        if (!seen.insert(hidden).second) Broken("a hidden object owned twice");
        Collect(*hidden, seen);
      }
    }
  }
}

// Checks the world and returns how many objects it holds. The count can
// only fall (gifts, kills, broken things): the one object ever added, the
// chalice, takes the place of the daughter killed just before.
inline size_t CheckWorld(const command::Game& game, const world::Character& player, size_t objects_before) {
  std::set<const world::Thing*> seen;
  for (int i = 0; i < game.Count(); ++i) seen.insert(game.At(i));
  for (int i = 0; i < game.Count(); ++i) Collect(*game.At(i), seen);
  Collect(player.Belongings(), seen);
  if (seen.count(&player) != 0) Broken("the player lies in a room");
  if (seen.size() > objects_before) Broken("objects appeared");
  if (player.Belongings().TotalWeight() > world::kCarryLimit) Broken("too much carried");
  if (game.IndexOf(player.CurrentRoom()) < 0) Broken("the player is in no room");
  return seen.size();
}

using Machine = testing_support::GameMachine<NoAnswerWindow>;

}  // namespace fuzzing
