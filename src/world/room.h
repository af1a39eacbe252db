#pragma once

#include "world/thing.h"

namespace world {

// A room of the stronghold: the list of what lies in it. Too heavy to carry.
class Room : public Thing {
 public:
  Room(std::string name, std::string description) : Thing(std::move(name), std::move(description), 41, Kind::Room) {}
};

}  // namespace world
