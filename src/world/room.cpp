// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/room.h"

#include "world/breakable.h"
#include "world/doors.h"
#include "world/world_messages.h"

namespace world {

using enum WorldMessage;

namespace {

// The answer when the player named nothing, or named what is not here.
void SayNotHere(const Room& room, const std::string& name) {
  room.Say(name.empty() ? Message(Incomplete) : Message(CannotDoThatNotInPlace, {name}));
}

}  // namespace

void Room::ListContents() const {
  for (int i = 0; i < Count(); ++i) Say(platform::Cp437Text::FromCp437(At(i)->Name()));
}

Thing* Room::FindIn(console::Language language, const std::string& name) const {
  return FirstMatch([&](const Thing& entry) { return NameMatches(entry.NameIn(language), name); });
}

std::unique_ptr<Thing> Room::TakeOut(const std::string& typed) {
  Thing* found = Find(typed);
  if (found == nullptr) return nullptr;
  return Remove(found);
}

void Room::OpenDoor(const std::string& name, const std::string& words) {
  Thing* found = Find(name);
  if (found == nullptr) {
    SayNotHere(*this, name);
    return;
  }
  if (!IsDoorKind(*found)) {
    Say(Message(CannotDoThat));
    return;
  }
  auto& door = static_cast<Door&>(*found);
  if (door.IsOpen()) {
    Say(Message(NoNeed));
    return;
  }
  if (door.TryOpen(words)) {
    Room* destination = door.OpenDestination();
    if (destination != nullptr && destination->ExactKind() == Kind::Room) {
      // The way back is the door of the same name on the far side; only a
      // door kind can be a twin.
      Thing* twin = destination->Find(name);
      if (twin != nullptr && IsDoorKind(*twin)) {
        static_cast<Door&>(*twin).TryOpen(words);
      } else {
        Say(Message(NoWayBack));
      }
    }
    Say(Message(Done));
    return;
  }
  if (door.ExactKind() == Kind::RiddleDoor) return;  // it has asked its question
  Say(Message(OpeningFails));
  if (words.empty()) {
    Say(Message(MagicWordsNeeded));
  } else {
    Say(Message(WrongPassword, {words}));
  }
}

void Room::BreakThing(const std::string& name, const std::string& tool) {
  Thing* found = Find(name);
  if (found == nullptr) {
    SayNotHere(*this, name);
    return;
  }
  if (found->ExactKind() != Kind::Breakable) {
    Say(Message(CannotBreak));
    return;
  }
  auto& breakable = static_cast<Breakable&>(*found);
  // One that hides nothing stays whole, so no empty entry is left behind.
  if (!breakable.CanBreakWith(tool) || breakable.HiddenThing() == nullptr) {
    Say(Message(BreakingFails));
    return;
  }
  InsertAt(IndexOf(found), breakable.TakeHidden());
  // The broken thing takes no further part in the game.
  RemoveAndDestroy(found);
  Say(Message(Crash));
  Say(Message(SomethingDiscovered));
}

}  // namespace world
