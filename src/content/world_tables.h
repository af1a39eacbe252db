// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "console/edition.h"
#include "world/thing.h"

namespace content {

// The classes of the objects the tables make, each with the value of the
// kind that the object made reports, so the two lists cannot part.
enum class ObjectClass : uint8_t {
  Door = static_cast<uint8_t>(world::Kind::Door),
  Passage = static_cast<uint8_t>(world::Kind::Passage),
  ProtectedDoor = static_cast<uint8_t>(world::Kind::ProtectedDoor),
  BarredDoor = static_cast<uint8_t>(world::Kind::BarredDoor),
  RiddleDoor = static_cast<uint8_t>(world::Kind::RiddleDoor),
  Thing = static_cast<uint8_t>(world::Kind::Thing),
  Trader = static_cast<uint8_t>(world::Kind::Trader),
  Creature = static_cast<uint8_t>(world::Kind::Creature),
  Serpent = static_cast<uint8_t>(world::Kind::Serpent),
  Breakable = static_cast<uint8_t>(world::Kind::Breakable),
};

// How a door stands when it is made: open with no password, closed with no
// password (any words open it), or closed behind a password.
struct DoorStart {
  bool open;
  std::string_view password;
};
inline constexpr DoorStart kOpen{true, ""};
inline constexpr DoorStart kClosed{false, ""};
constexpr DoorStart Password(std::string_view password) { return {false, password}; }

// Where an object is put: its place in its room's order, counted from 1 (the
// table is checked, when compiled, to number its rows so), or hidden in the
// breakable that the very next row makes.
struct Place {
  // Implicit, so that a row writes its place as a bare number.
  constexpr Place(int place_position) : position(place_position) {}
  constexpr Place(int place_position, std::string_view breakable)
      : position(place_position), hidden_in(breakable) {}
  int position;
  std::string_view hidden_in;  // empty unless hidden
  constexpr bool Hidden() const { return !hidden_in.empty(); }
};
constexpr Place HiddenIn(std::string_view breakable) { return {0, breakable}; }

// The breakables whose tool no thing bears, and the one that any tool breaks.
inline constexpr std::string_view kNoThing = "NADA";
inline constexpr std::string_view kAnyTool = "";

// One object of the world with the arguments it is made with. Texts are
// UTF-8; names, passwords, guard things, wanted things, weapons and tools are
// written exactly as the game compares them. Fields a class does not use stay
// empty.
struct WorldRow {
  ObjectClass kind = ObjectClass::Thing;
  int room = 0;
  Place place = 0;
  std::string_view name = {};
  std::string_view description = {};
  // Doors and passages.
  int destination = 0;
  DoorStart start = kClosed;
  std::string_view crossing_message = {};
  // Carried through a protected door; never through a barred one.
  std::string_view guard_thing = {};
  // Riddle doors.
  std::string_view question = {};
  std::string_view answer = {};
  // Things.
  uint8_t weight = 0;
  // Traders.
  std::string_view wanted_thing = {};
  std::string_view advice = {};
  std::string_view request = {};
  // Creatures and serpents.
  std::string_view death_message = {};
  std::string_view weapon = {};
  // Breakables.
  std::string_view tool = {};
};

// Every object of the world in the order it is made: room by room in
// ascending order (room 30 holds nothing), within a room by place, and each
// hidden object just before the breakable that hides it. The rows of both
// languages are the same objects with the same names (the Spanish ones, as
// the game compares them); only their texts are the language's.
std::span<const WorldRow> WorldRows(console::Language language);
// The rows of the edition's language.
std::span<const WorldRow> WorldRows();

}  // namespace content
