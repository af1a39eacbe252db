// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "world/thing.h"

namespace world {

class Character;

// Everything that lives: it can be asked, attacked and given things, and
// it can die. Never made as a plain being.
class Being : public Thing {
 public:
  bool Dead() const { return dead_; }
  void Die() { dead_ = true; }

  // The answer to the player who asks.
  virtual void Talk() const;
  // Attacked by the player with the thing of that name (empty: bare-handed);
  // true when dead afterwards. A wrong attack may cost the attacker's life.
  virtual bool Attacked(const std::string& weapon, Character& attacker) = 0;
  // Given a thing; only a trader takes gifts.
  virtual void Receive(const Thing& gift);

 protected:
  Being(Names name, std::string description, uint8_t weight, Kind kind)
      : Thing(std::move(name), std::move(description), weight, kind) {}
  void Revive() { dead_ = false; }

 private:
  bool dead_ = false;
};

// Wants one thing: asks for it until given it, then gives advice. Any
// attack kills it.
class Trader : public Being {
 public:
  Trader(Names name, std::string description, std::string wanted_thing, std::string advice,
         std::string request)
      : Being(std::move(name), std::move(description), 100, Kind::Trader),
        wanted_thing_(Clip(std::move(wanted_thing))),
        advice_(Clip(std::move(advice))),
        request_(Clip(std::move(request))) {}

  void Talk() const override;
  bool Attacked(const std::string& weapon, Character& attacker) override;
  void Receive(const Thing& gift) override;

 private:
  std::string wanted_thing_;
  std::string advice_;
  std::string request_;
  bool satisfied_ = false;
};

// Dies only when attacked with its one weapon.
class Creature : public Being {
 public:
  Creature(Names name, std::string description, std::string death_message, Names weapon)
      : Creature(std::move(name), std::move(description), std::move(death_message), std::move(weapon),
                 Kind::Creature) {}

  bool Attacked(const std::string& weapon, Character& attacker) override;

 protected:
  Creature(Names name, std::string description, std::string death_message, Names weapon, Kind kind)
      : Being(std::move(name), std::move(description), kTooHeavyToCarry, kind),
        death_message_(Clip(std::move(death_message))),
        weapon_(std::move(weapon)) {}

  // Kills the creature when the weapon, named in the line's language, is its
  // own; true then.
  bool TrySlay(const std::string& weapon);

 private:
  std::string death_message_;
  Names weapon_;
};

// A creature that devours whoever attacks it with anything but its weapon.
class Serpent : public Creature {
 public:
  Serpent(Names name, std::string description, std::string death_message, Names weapon)
      : Creature(std::move(name), std::move(description), std::move(death_message), std::move(weapon),
                 Kind::Serpent) {}

  bool Attacked(const std::string& weapon, Character& attacker) override;
};

// Exactly a trader, a creature or a serpent: the beings one can talk to
// and kill.
bool IsLivingBeing(const Thing& thing);

}  // namespace world
