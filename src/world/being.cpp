// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/being.h"

#include "world/character.h"
#include "world/world_messages.h"

namespace world {

using enum WorldMessage;

// Decides how beings answer talk, attacks and gifts, telling the player through Say. Attacked
// reports whether the being is dead afterwards, and a Trader's latest gift settles whether Talk
// gives advice or the request.
void Being::Talk() const { Say(Message(WillNotTalk)); }

void Being::Receive(const Thing&) { platform::RunTimeError(kErrorAbstractCall); }

void Trader::Talk() const { Say(platform::Cp437Text::FromCp437(satisfied_ ? advice_ : request_)); }

bool Trader::Attacked(const std::string&, Character&) {
  Say(Message(TraderSlain));
  Die();
  return true;
}

void Trader::Receive(const Thing& gift) {
  // The wanted thing is named as the world names it, in Spanish.
  satisfied_ = SameText(gift.NameIn(console::Language::Spanish), wanted_thing_);
  Say(Message(satisfied_ ? GiftWanted : GiftUnwanted));
}

// A wrong weapon changes and says nothing here, so the caller sets the price: Creature only
// answers, Serpent kills the attacker.
bool Creature::TrySlay(const std::string& weapon) {
  if (!SameText(weapon, weapon_.In(LineLanguage))) return false;
  Say(platform::Cp437Text::FromCp437(death_message_));
  Die();
  return true;
}

bool Creature::Attacked(const std::string& weapon, Character&) {
  if (!TrySlay(weapon)) {
    Say(Message(WrongWeapon));
  }
  return Dead();
}

bool Serpent::Attacked(const std::string& weapon, Character& attacker) {
  if (!TrySlay(weapon)) {
    Say(Message(SerpentDevours));
    attacker.Attacked("");
  }
  // Speaks of the serpent, not the player: a living serpent that has just devoured its attacker
  // gives false.
  return Dead();
}

// Character derives from Being too, yet its own kind keeps it out.
bool IsLivingBeing(const Thing& thing) {
  const Kind kind = thing.ExactKind();
  return kind == Kind::Trader || kind == Kind::Creature || kind == Kind::Serpent;
}

}  // namespace world
