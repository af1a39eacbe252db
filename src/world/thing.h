// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "world/collection.h"

namespace world {

// The exact kind of every object; actions that test a kind test it exactly,
// so a subclass never passes for its base.
enum class Kind : uint8_t {
  Thing,
  Room,
  Inventory,
  Door,
  Passage,
  ProtectedDoor,
  BarredDoor,
  RiddleDoor,
  Being,
  Character,
  Trader,
  Creature,
  Serpent,
  Breakable,
  Game,
  WorldGame,
};

// While false, Say writes nothing (a silent replay).
extern bool OutputEnabled;
// While false, actions play no sound and wipe no window either: a world
// rebuilt from its history (an undo, a game continued) is rebuilt at once.
extern bool EffectsEnabled;

// While one lives, the world changes out of the player's sight: nothing is
// said, heard or wiped.
class OutOfSight {
 public:
  OutOfSight()
      : output_(std::exchange(OutputEnabled, false)), effects_(std::exchange(EffectsEnabled, false)) {}
  ~OutOfSight() {
    OutputEnabled = output_;
    EffectsEnabled = effects_;
  }
  OutOfSight(const OutOfSight&) = delete;
  OutOfSight& operator=(const OutOfSight&) = delete;

 private:
  bool output_;
  bool effects_;
};

// The most the player may carry, in bags.
inline constexpr int kCarryLimit = 40;
// The weight of what is never carried: rooms, doors, creatures, breakables.
inline constexpr uint8_t kTooHeavyToCarry = kCarryLimit + 1;

// Texts are code page 437, at most 255 characters.
inline constexpr size_t kMaxText = 255;
std::string Clip(std::string text);

// Every object of the world: a list of what it owns, with a name, a
// description and a weight in bags.
class Thing : public Collection<Thing> {
 public:
  Thing(std::string name, std::string description, uint8_t weight);

  Kind ExactKind() const { return kind_; }
  const std::string& Name() const { return name_; }
  const std::string& Description() const { return description_; }
  uint8_t Weight() const { return weight_; }

  virtual std::string Describe() const { return description_; }
  // Writes the text to the game window, one line per carriage return,
  // word-wrapped to the console window's width less three.
  void Say(const std::string& text) const;

 protected:
  Thing(std::string name, std::string description, uint8_t weight, Kind kind);

 private:
  std::string name_;
  std::string description_;
  uint8_t weight_;
  Kind kind_;
};

// The name the player typed against a stored name: accents folded, case of
// a to z ignored, whole names only.
bool NameMatches(const std::string& stored, const std::string& typed);
// Passwords, answers, weapons, tools, gifts: case of a to z ignored,
// accents significant.
bool SameText(const std::string& a, const std::string& b);

}  // namespace world
