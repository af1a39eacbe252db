// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/being.h"

#include "platform/cp437.h"
#include "world/character.h"

namespace world {

using platform::literals::operator""_cp437;

void Being::Talk() const { Say("No desea hablar con usted."); }

void Being::Receive(const Thing&) { platform::RunTimeError(kErrorAbstractCall); }

void Trader::Talk() const { Say(satisfied_ ? advice_ : request_); }

bool Trader::Attacked(const std::string&, Character&) {
  Say("AAAAARRRGGGGG!!!");
  Die();
  return true;
}

void Trader::Receive(const Thing& gift) {
  // The wanted thing is named as the world names it, in Spanish.
  satisfied_ = SameText(gift.NameIn(console::Language::Spanish), wanted_thing_);
  Say(satisfied_ ? "Muchas gracias. Hace mucho que esperaba por esto." : "Qué amable! Gracias..."_cp437);
}

bool Creature::Slain(const std::string& weapon) {
  if (!SameText(weapon, weapon_.In(LineLanguage))) return false;
  Say(death_message_);
  Die();
  return true;
}

bool Creature::Attacked(const std::string& weapon, Character&) {
  if (!Slain(weapon)) {
    Say("Todos sus esfuerzos son en vano. Probablemente no esté usando el objeto indicado."_cp437);
  }
  return Dead();
}

bool Serpent::Attacked(const std::string& weapon, Character& attacker) {
  if (!Slain(weapon)) {
    Say("Usted fracasa en su intento. La enorme serpiente se lanza sobre usted y lo devora en "
        "pocos segundos.");
    attacker.Attacked("");
  }
  return Dead();
}

bool IsLivingBeing(const Thing& thing) {
  const Kind kind = thing.ExactKind();
  return kind == Kind::Trader || kind == Kind::Creature || kind == Kind::Serpent;
}

}  // namespace world
