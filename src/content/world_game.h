// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string_view>

#include "command/game.h"
#include "world/room.h"

namespace content {

// The game of Morvandia: the scripted events and the winning test.
class WorldGame : public command::Game {
 public:
  WorldGame(world::Character* player, command::WordTable* tokenizer)
      : Game(player, tokenizer, world::Kind::WorldGame) {}

  // Runs the scripted events, then tells whether the game is won.
  bool Won() override;
  // The rooms made and furnished afresh, the player as made, in room 1,
  // and no event yet happened.
  bool MakeFreshWorld() override;

  // Each event happens once: the wizard's vanishing, the chalice's appearing.
  bool WizardVanished() const { return wizard_vanished_; }
  bool ChaliceAppeared() const { return chalice_appeared_; }

 private:
  world::Room& RoomNumbered(int number) const;
  // Whether the room itself holds a thing of that name, the Spanish one the
  // world gives it, whatever the line's language; what the player carries,
  // or a breakable still hides, does not count.
  bool Holds(int room, std::string_view name) const;

  bool wizard_vanished_ = false;
  bool chalice_appeared_ = false;
};

}  // namespace content
