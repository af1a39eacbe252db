// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "command/vocabulary.h"
#include "content/build_world.h"
#include "content/world_game.h"
#include "game_window_machine.h"

// The whole world as the program makes it, on a fresh machine with the game
// window; the player in room 1. Lines are typed as the main loop carries
// them out, and texts are UTF-8.
class WorldSession : public testing_support::GameWindowMachine {
 protected:
  WorldSession() {
    content::AssembleWorld(game, content::MakeRooms());
    game.EnterFirstRoom();
    Said();
  }

  world::Room& RoomNo(int number) const { return static_cast<world::Room&>(*game.At(number - 1)); }

  // The main loop's test before each command: the events run, then whether
  // the game is won or the player dead.
  bool Over() { return game.Won() || game.Finished(); }

  // One command as typed; returns what the game answered.
  std::vector<std::string> Type(const std::string& line) {
    testing_support::CarryOut(game, platform::Cp437FromUtf8(line));
    return Said();
  }

  // The lines one by one, each after the main loop's test, which must not
  // end the game before them.
  void Play(std::span<const char* const> lines) {
    for (const char* line : lines) {
      ASSERT_FALSE(Over()) << "before \"" << line << "\"";
      Type(line);
    }
  }

  // Puts the player in a room without a way there.
  void StandIn(int room) { player.EnterRoom(RoomNo(room)); }
  // Takes a thing out of its room into the belongings.
  void Carry(int room, const std::string& name) {
    std::unique_ptr<world::Thing> thing = RoomNo(room).TakeOut(platform::Cp437FromUtf8(name));
    ASSERT_NE(thing, nullptr) << name;
    player.Belongings().Append(std::move(thing));
  }
  // Moves a thing from one room to another.
  void Move(const std::string& name, int from, int to) {
    std::unique_ptr<world::Thing> thing = RoomNo(from).TakeOut(platform::Cp437FromUtf8(name));
    ASSERT_NE(thing, nullptr) << name;
    RoomNo(to).Append(std::move(thing));
  }

  // The names of a room's entries in order.
  std::vector<std::string> Names(int room) const {
    std::vector<std::string> names;
    for (int i = 0; i < RoomNo(room).Count(); ++i) {
      names.push_back(platform::Utf8FromCp437(RoomNo(room).At(i)->Name()));
    }
    return names;
  }

  world::Character player{"Indy", "Sad"};
  content::WorldGame game{&player, command::VerbTable};
};
