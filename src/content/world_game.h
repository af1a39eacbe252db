#pragma once

#include "command/game.h"

namespace content {

// The game of Morvandia: the scripted events and the winning test.
class WorldGame : public command::Game {
 public:
  WorldGame(world::Character* player, command::WordTable* tokenizer)
      : Game(player, tokenizer, world::Kind::WorldGame) {}

  // Runs the scripted events, then tells whether the game is won.
  bool Won() override;
};

}  // namespace content
