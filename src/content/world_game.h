#pragma once

#include "command/game.h"

namespace content {

// The game of Morvandia: the scripted events and the winning test.
class WorldGame : public command::Game {
 public:
  explicit WorldGame(world::Character* player) : Game(player, world::Kind::WorldGame) {}

  // Runs the scripted events, then tells whether the game is won.
  bool Won();
};

}  // namespace content
