// SPDX-License-Identifier: GPL-2.0-or-later
// The player's actions on beings and ways: giving, asking, killing,
// opening, crossing, breaking.
#include "console/sound_effects.h"
#include "world/character.h"
#include "world/doors.h"
#include "world/world_messages.h"

namespace world {

using enum WorldMessage;

// Carries out the player's dealings with beings and ways. Giving, asking, killing and crossing
// look a name up in the current room, refuse with a message when it does not fit, and only then
// act on what was found; opening and breaking leave the lookup to the room. The kind tests must
// stay ahead of the static casts, because nothing else makes those casts valid.
void Character::Give(const std::string& gift, const std::string& recipient) {
  if (belongings_.IsEmpty()) {
    Say(Message(NothingCarried));
    return;
  }
  Thing* found = current_room_->Find(recipient);
  if (found == nullptr) {
    Say(recipient.empty() ? Message(GiftForNobody) : Message(NotHere, {recipient}));
    return;
  }
  if (found->ExactKind() != Kind::Trader) {
    Say(Message(GiftRefused));
    return;
  }
  // Taken out only once the recipient has proved to be a trader, so a refusal leaves the gift
  // among the belongings. The local pointer then owns the gift and destroys it on return, so the
  // trader must not keep a reference to it.
  std::unique_ptr<Thing> given = belongings_.TakeOut(gift);
  if (given == nullptr) {
    Say(Message(NotCarried, {gift}));
    return;
  }
  // Wanted or not, a gift is gone from the world.
  static_cast<Being&>(*found).Receive(*given);
}

void Character::Ask(const std::string& name) {
  if (Dead()) return;
  const Thing* found = current_room_->Find(name);
  if (found == nullptr) {
    Say(name.empty() ? Message(Incomplete) : Message(NotHere, {name}));
  } else if (IsLivingBeing(*found)) {
    static_cast<const Being&>(*found).Talk();
  } else {
    Say(Message(TalkingAlone));
  }
}

// Checks here only that the victim lives and a named weapon is carried; Attacked decides the
// outcome. When it returns true the room destroys the victim, and found must not be used after
// that.
void Character::Kill(const std::string& victim, const std::string& weapon) {
  if (Dead()) return;
  Thing* found = current_room_->Find(victim);
  if (found == nullptr) {
    Say(victim.empty() ? Message(Incomplete) : Message(NotHere, {victim}));
    return;
  }
  if (!IsLivingBeing(*found)) {
    Say(Message(NeverAlive));
    return;
  }
  if (!weapon.empty() && belongings_.Find(weapon) == nullptr) {
    Say(Message(NotCarried, {weapon}));
    return;
  }
  // The weapon is named as the player typed it; empty means bare-handed.
  if (static_cast<Being&>(*found).Attacked(weapon, *this)) current_room_->RemoveAndDestroy(found);
}

void Character::Open(const std::string& door, const std::string& words) {
  if (Dead()) return;
  // The words are echoed before the door is looked up, so they are heard even when no such door is
  // here.
  if (!words.empty()) {
    Say(Message(WordsSaid));
    Say(Message(WordsCried, {words}));
  }
  current_room_->OpenDoor(door, words);
}

void Character::Cross(const std::string& name) {
  if (Dead()) return;
  const Thing* found = current_room_->Find(name);
  if (found == nullptr) {
    Say(name.empty() ? Message(Incomplete) : Message(NotInPlace, {name}));
    return;
  }
  if (!IsDoorKind(*found)) {
    Say(Message(CannotCross));
    return;
  }
  const auto& door = static_cast<const Door&>(*found);
  // Null stands for a closed door, so this one pointer is both the test for being open and the
  // place to go.
  Room* destination = door.OpenDestination();
  if (destination == nullptr) {
    Say(Message(BumpedNose));
    if (EffectsEnabled) console::ThudSound();
    Say(Message(OpenFirst));
    return;
  }
  // The player is in the new room before a guarded door strikes.
  EnterRoom(*destination);
  // The door still belongs to the room just left, so that room's entries must outlive EnterRoom.
  door.Pass(*this);
}

void Character::Break(const std::string& thing, const std::string& tool) {
  // An empty tool skips this test and is passed on as it is.
  if (!tool.empty() && belongings_.Find(tool) == nullptr) {
    Say(Message(NotCarried, {tool}));
    return;
  }
  current_room_->BreakThing(thing, tool);
}

}  // namespace world
