#pragma once

#include "world/room.h"

namespace world {

// A figure that walks the rooms: the player's own.
class Character : public Thing {
 public:
  Character(std::string name, std::string description)
      : Thing(std::move(name), std::move(description), 0, Kind::Character) {}

  void EnterRoom(Room* room) {
    location_ = room;
    ++rooms_visited_;
  }
  Room* Location() const { return location_; }
  int RoomsVisited() const { return rooms_visited_; }
  bool Dead() const { return dead_; }
  void Die() { dead_ = true; }

 private:
  Room* location_ = nullptr;
  int rooms_visited_ = 0;
  bool dead_ = false;
};

}  // namespace world
