// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game_window_machine.h"
#include "small_world.h"
#include "world/character.h"

// The answers that a death and a futile attack give, wrapped as Say writes them.
inline constexpr const char* kDeath = "Lamento informarle que usted está muerto.";
inline const std::vector<std::string> kFutile = {
    "Todos sus esfuerzos son en vano. Probablemente no esté usando el objeto ", "indicado."};

// The small world on a fresh machine, the player standing in room 1. Names
// given to the actions are as the interpreter passes them: upper case,
// accents folded.
class WorldTest : public testing_support::GameWindowMachine {
 protected:
  WorldTest() { player.EnterRoom(Room(1)); }

  world::Room& Room(int number) { return *rooms[static_cast<size_t>(number - 1)]; }

  // The names of a room's entries, in order, as UTF-8.
  static std::vector<std::string> Names(const world::Room& room) {
    std::vector<std::string> names;
    for (int i = 0; i < room.Count(); ++i) names.push_back(platform::Utf8FromCp437(room.At(i)->Name()));
    return names;
  }

  bool Holds(const world::Room& room, const char* name) {
    return room.Find(platform::Cp437FromUtf8(name)) != nullptr;
  }

  // Takes things into the belongings, checking each is accepted.
  void Carry(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      player.Take(name);
      ASSERT_EQ(Said(), (std::vector<std::string>{"Ok."})) << name;
    }
  }

  std::vector<std::unique_ptr<world::Room>> rooms = testing_support::MakeSmallWorld();
  world::Character player{"Indy", "Sad"};
};
