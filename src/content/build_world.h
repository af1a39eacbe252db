// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "command/game.h"
#include "world/room.h"

namespace content {

// Rooms 1 to 55 at their numbers; element 0 is unused.
using RoomArray = std::array<world::Room*, 56>;

// Furnishes the rooms with every door, passage, thing and being.
void BuildWorld(const RoomArray& rooms);

using Rooms = std::vector<std::unique_ptr<world::Room>>;

// The 55 empty rooms of the catalogue, room 1 first.
Rooms MakeRooms();

// Hands the rooms to the game in order, so that its entry 0 is room 1, and
// furnishes them.
void AssembleWorld(command::Game& game, Rooms rooms);

}  // namespace content
