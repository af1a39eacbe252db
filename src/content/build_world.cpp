// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/build_world.h"

#include <memory>
#include <string>

#include "console/edition.h"
#include "content/english_names.h"
#include "content/room_catalogue.h"
#include "content/room_catalogue_english.h"
#include "content/world_tables.h"
#include "platform/cp437.h"
#include "world/being.h"
#include "world/breakable.h"
#include "world/doors.h"

namespace content {
namespace {

// Turns the tables of rooms and objects into the live world. MakeRooms creates the rooms from the
// catalogues; AssembleWorld gives them to the game and passes BuildWorld an array of plain
// pointers indexed by room number, complete beforehand because a row may name a later room as its
// destination. BuildWorld then makes one object for each row and puts it in a room or holds it for
// a later breakable. The tables' UTF-8 texts become code page 437 on the way.
std::string Text(std::string_view utf8) { return platform::Cp437FromUtf8(utf8); }

// A name of the tables with its English form; one the English table lacks
// ("NADA", the tool no thing bears) is the same in both languages.
world::Names NamesOf(std::string_view spanish) { return {Text(spanish), Text(english::Name(spanish))}; }

// The password argument that makes a door stand as the row says.
std::string PasswordOf(const DoorStart& start) {
  // For an open door the marker takes the password's place, and the row's own password is not
  // used.
  return start.open ? world::kOpenMarker : Text(start.password);
}

// One object made with its class's constructor and the row's arguments; a
// breakable is handed the object made just before it, if that was hidden.
std::unique_ptr<world::Thing> Make(const WorldRow& row, world::Room* destination,
                                   std::unique_ptr<world::Thing> hidden) {
  world::Names name = NamesOf(row.name);
  std::string description = Text(row.description);
  switch (row.kind) {
    case ObjectClass::Door:
      return std::make_unique<world::Door>(name, description, PasswordOf(row.start),
                                           Text(row.crossing_message), destination);
    case ObjectClass::Passage:
      return std::make_unique<world::Passage>(name, description, Text(row.crossing_message), destination);
    case ObjectClass::ProtectedDoor:
      return std::make_unique<world::ProtectedDoor>(name, description, PasswordOf(row.start),
                                                    Text(row.crossing_message), Text(row.guard_thing),
                                                    destination);
    case ObjectClass::BarredDoor:
      return std::make_unique<world::BarredDoor>(name, description, PasswordOf(row.start),
                                                 Text(row.crossing_message), Text(row.guard_thing),
                                                 destination);
    case ObjectClass::RiddleDoor:
      return std::make_unique<world::RiddleDoor>(name, description, Text(row.question), Text(row.answer),
                                                 Text(row.crossing_message), destination);
    case ObjectClass::Thing:
      return std::make_unique<world::Thing>(name, description, row.weight);
    case ObjectClass::Trader:
      return std::make_unique<world::Trader>(name, description, Text(row.wanted_thing), Text(row.advice),
                                             Text(row.request));
    // The weapon goes in with both its names, whereas guard_thing and wanted_thing above go in
    // only as the table spells them.
    case ObjectClass::Creature:
      return std::make_unique<world::Creature>(name, description, Text(row.death_message),
                                               NamesOf(row.weapon));
    case ObjectClass::Serpent:
      return std::make_unique<world::Serpent>(name, description, Text(row.death_message),
                                              NamesOf(row.weapon));
    case ObjectClass::Breakable:
      return std::make_unique<world::Breakable>(name, description, NamesOf(row.tool), std::move(hidden));
  }
  return nullptr;
}

}  // namespace

void BuildWorld(const RoomArray& rooms) {
  // Carries a hidden object from its row to the next breakable's. Rows in between leave it
  // waiting, but a second hidden row would replace and destroy it.
  std::unique_ptr<world::Thing> hidden;
  for (const WorldRow& row : WorldRows()) {
    world::Room* destination = rooms[static_cast<size_t>(row.destination)];
    std::unique_ptr<world::Thing> object =
        Make(row, destination, row.kind == ObjectClass::Breakable ? std::move(hidden) : nullptr);
    if (row.place.Hidden()) {
      // Set only after Make has taken the earlier hidden object, so a breakable that is itself
      // hidden can go, content included, into the next breakable.
      hidden = std::move(object);
    } else {
      rooms[static_cast<size_t>(row.room)]->Append(std::move(object));
    }
  }
}

Rooms MakeRooms() {
  Rooms rooms;
  const bool english_edition = console::Edition() == console::Language::English;
  for (int number = 1; number <= kRoomCount; ++number) {
    const RoomEntry& spanish = RoomCatalogue(number);
    const RoomEntry& english = english::RoomCatalogue(number);
    // Only the description depends on the edition in force at this call; the names are kept in
    // both languages.
    const RoomEntry& shown = english_edition ? english : spanish;
    rooms.push_back(std::make_unique<world::Room>(world::Names(Text(spanish.name), Text(english.name)),
                                                  Text(shown.description)));
  }
  return rooms;
}

void AssembleWorld(command::Game& game, Rooms rooms) {
  RoomArray numbers{};
  // Room numbers start at 1 and the vector at 0, so rooms[0] becomes numbers[1]; numbers[0] stays
  // null, which is what a row with destination 0 gets.
  for (size_t number = 1; number <= rooms.size() && number < numbers.size(); ++number) {
    numbers[number] = rooms[number - 1].get();
  }
  // The pointers were taken beforehand because each move empties its slot in rooms; the room
  // objects themselves stay where they are in memory.
  for (auto& room : rooms) game.Append(std::move(room));
  BuildWorld(numbers);
}

}  // namespace content
