// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "world/room.h"

namespace world {

// What the player carries, in the order it was taken. Its listing shows
// each thing's weight and how much more the player can carry.
class Inventory : public Room {
 public:
  Inventory() : Room("", "", 0, Kind::Inventory) {}

  bool IsEmpty() const { return Count() == 0; }
  int TotalWeight() const;
  // Every carried thing with its weight, then the capacity line.
  void ListContents() const override;
};

}  // namespace world
