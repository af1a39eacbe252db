// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "world/being.h"
#include "world/inventory.h"

namespace world {

// The player's own figure: never an entry of a room, it knows the room it
// is in, owns what it carries and counts the rooms it has seen. Its
// operations are the player's actions; each names things by the texts the
// command interpreter cut out (upper case, accents folded, empty when the
// player named nothing) and answers through Say.
class Character : public Being {
 public:
  Character(Names name, std::string description)
      : Being(std::move(name), std::move(description), 0, Kind::Character) {}

  Room* CurrentRoom() const { return current_room_; }
  Inventory& Belongings() { return belongings_; }
  const Inventory& Belongings() const { return belongings_; }
  int RoomsVisited() const { return rooms_visited_; }

  // The figure as it was made: alive, carrying nothing, in no room, having
  // seen none; for a world made afresh.
  void StartAgain();
  // Makes the room current; a room seen for the first time counts.
  void EnterRoom(Room& room);
  // The player's death, whatever the weapon and whoever strikes; it is
  // announced once. Always true.
  bool Attacked(const std::string& weapon, Character& attacker) override;
  bool Attacked(const std::string& weapon) { return Attacked(weapon, *this); }

  void LookAround();
  void Examine(const std::string& name);
  void ShowBelongings();
  void Take(const std::string& name);
  void Drop(const std::string& name);
  void DropAll();
  void Weigh(const std::string& name);
  void Give(const std::string& gift, const std::string& recipient);
  void Ask(const std::string& name);
  void Kill(const std::string& victim, const std::string& weapon);
  void Open(const std::string& door, const std::string& words);
  void Cross(const std::string& name);
  void Break(const std::string& thing, const std::string& tool);

 private:
  Room* current_room_ = nullptr;
  Inventory belongings_;
  int16_t rooms_visited_ = 0;
};

}  // namespace world
