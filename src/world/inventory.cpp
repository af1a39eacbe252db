// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/inventory.h"

#include "platform/cp437.h"

namespace world {

using platform::literals::operator""_cp437;

// Adds up the load afresh on each call, so no stored total has to follow things taken or dropped.
// ListContents derives the remaining capacity from it.
int Inventory::TotalWeight() const {
  int total = 0;
  for (int i = 0; i < Count(); ++i) total += At(i)->Weight();
  return total;
}

void Inventory::ListContents() const {
  for (int i = 0; i < Count(); ++i) {
    Say(Clip(At(i)->Name() + " (" + std::to_string(At(i)->Weight()) + ")"));
  }
  // With nothing carried, neither a list nor the remaining capacity is shown.
  if (IsEmpty()) return;
  const int free_bags = kCarryLimit - TotalWeight();
  if (free_bags == 0) {
    Say("Usted no puede ni con un átomo más."_cp437);
  } else if (free_bags == 1) {
    // One unit left, as when the total is kCarryLimit - 1, has its own wording and avoids a plural
    // "1 bolsas".
    Say("Usted está a punto de agotar sus capacidades."_cp437);
  } else {
    Say("Usted podría cargar "_cp437 + std::to_string(free_bags) + " bolsas más."_cp437);
  }
}

}  // namespace world
