#pragma once

#include <array>

#include "world/room.h"

namespace content {

// Rooms 1 to 55 at their numbers; element 0 is unused.
using RoomArray = std::array<world::Room*, 56>;

// Furnishes the rooms with every door, passage, thing and being.
void BuildWorld(const RoomArray& rooms);

}  // namespace content
