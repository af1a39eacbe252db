// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/character.h"

#include "world/world_messages.h"

namespace world {

// Keeps the player's life, place and count of rooms seen. The visited marks live in the rooms, so
// StartAgain's zero count fits only rooms that are unmarked too.
void Character::StartAgain() {
  Revive();
  belongings_.DestroyAll();
  current_room_ = nullptr;
  rooms_visited_ = 0;
}

void Character::EnterRoom(Room& room) {
  if (Dead()) return;
  current_room_ = &room;
  // Going hall, cellar, hall counts 2.
  if (!room.Visited()) {
    room.MarkVisited();
    ++rooms_visited_;
  }
}

bool Character::Attacked(const std::string&, Character&) {
  if (!Dead()) {
    Die();
    Say(Message(WorldMessage::PlayerDead));
  }
  return true;
}

}  // namespace world
