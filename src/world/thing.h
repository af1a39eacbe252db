// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "console/edition.h"
#include "platform/cp437_text.h"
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

// The language of the command line being carried out: what the line names
// is looked for, and its weapons and tools compared, by the names of that
// language. It stays until the next line is read.
extern console::Language LineLanguage;

// An object's name in each language of the game, clipped as texts are. A
// name given once, or with an empty English form, is the same in both.
class Names {
 public:
  // Implicit, so that an object of a single name is made from its name.
  Names(std::string both) : spanish_(Clip(std::move(both))) {}
  Names(const char* both) : Names(std::string(both)) {}
  Names(std::string spanish, std::string english)
      : spanish_(Clip(std::move(spanish))), english_(Clip(std::move(english))) {}

  const std::string& In(console::Language language) const {
    return language == console::Language::English && !english_.empty() ? english_ : spanish_;
  }

 private:
  std::string spanish_;
  std::string english_;
};

// Every object of the world: a list of what it owns, with a name in each
// language, a description and a weight in bags.
class Thing : public Collection<Thing> {
 public:
  Thing(Names name, std::string description, uint8_t weight);

  Kind ExactKind() const { return kind_; }
  // The name the player is shown: in the edition's language.
  const std::string& Name() const { return name_.In(console::Edition()); }
  const std::string& NameIn(console::Language language) const { return name_.In(language); }
  const std::string& Description() const { return description_; }
  uint8_t Weight() const { return weight_; }

  virtual std::string Describe() const { return description_; }
  // Writes the text to the game window, one line per carriage return,
  // word-wrapped to the console window's width less three.
  void Say(const platform::Cp437Text& text) const;

 protected:
  Thing(Names name, std::string description, uint8_t weight, Kind kind);

 private:
  Names name_;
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
