// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/inventory.h"

#include "world/world_messages.h"

namespace world {

using enum WorldMessage;

// Adds up the weight carried and lists the belongings with the capacity that is left.
int Inventory::TotalWeight() const {
  int total = 0;
  for (int i = 0; i < Count(); ++i) total += At(i)->Weight();
  return total;
}

void Inventory::ListContents() const {
  for (int i = 0; i < Count(); ++i) {
    Say(Message(BelongingWeight, {At(i)->Name(), std::to_string(At(i)->Weight())}));
  }
  if (IsEmpty()) return;
  // With 38 bags carried, 40 - 38 leaves 2 and the plural message is said; at 39 the singular one
  // is.
  const int free_bags = kCarryLimit - TotalWeight();
  if (free_bags == 0) {
    Say(Message(NoRoomLeft));
  } else if (free_bags == 1) {
    Say(Message(OneBagLeft));
  } else {
    Say(Message(BagsLeft, {std::to_string(free_bags)}));
  }
}

}  // namespace world
