// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/doors.h"

#include "world/character.h"
#include "world/world_messages.h"

namespace world {

using enum WorldMessage;

// Decides whether spoken words open a door and what befalls the player who goes through.
// Room::OpenDoor calls TryOpen on a closed door and, once that opens, on its twin.
// Character::Cross moves the player first and calls Pass afterwards, so the guard checks run with
// the player already in the destination. The constructor leans on member order: is_open_ is
// declared before password_, so the marker is compared before the password is moved from.
Door::Door(Names name, std::string description, std::string password, std::string crossing_message,
           Room* destination, Kind kind)
    : Thing(std::move(name), std::move(description), kTooHeavyToCarry, kind),
      destination_(destination),
      is_open_(password == kOpenMarker),
      password_(is_open_ ? std::string() : Clip(std::move(password))),
      crossing_message_(Clip(std::move(crossing_message))) {}

// An empty password accepts whatever is said. The result is stored on failure too, so wrong words
// shut a door that was open.
bool Door::TryOpen(const std::string& words) {
  is_open_ = password_.empty() || SameText(words, password_);
  return is_open_;
}

void Door::Pass(Character&) const { Say(platform::Cp437Text::FromCp437(crossing_message_)); }

bool GuardedDoor::CarriesGuardThing(const Character& player) const {
  // The guard thing is named as the world names it, in Spanish.
  return player.Belongings().FindIn(console::Language::Spanish, guard_thing_) != nullptr;
}

void ProtectedDoor::Pass(Character& player) const {
  if (CarriesGuardThing(player)) {
    Door::Pass(player);
    return;
  }
  Say(Message(CrossedUnprotected));
  player.Attacked("");
}

void BarredDoor::Pass(Character& player) const {
  if (!CarriesGuardThing(player)) {
    Door::Pass(player);
    return;
  }
  Say(Message(CarriedBarredThing));
  player.Attacked("");
}

bool RiddleDoor::TryOpen(const std::string& words) {
  if (SameText(words, answer_)) {
    Say(Message(RiddleSolved));
    // This door was built with an empty password, so the base call opens it and returns true.
    return Door::TryOpen("");
  }
  Say(Message(words.empty() ? RiddleAsked : RiddleWrong));
  Say(platform::Cp437Text::FromCp437(question_));
  // The open state stays as it was, and Room::OpenDoor adds no failure message for this kind.
  return false;
}

bool IsDoorKind(const Thing& thing) {
  switch (thing.ExactKind()) {
    case Kind::Door:
    case Kind::Passage:
    case Kind::ProtectedDoor:
    case Kind::BarredDoor:
    case Kind::RiddleDoor:
      return true;
    default:
      return false;
  }
}

}  // namespace world
