// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/world_tables.h"

#include <array>

#include "content/world_texts.h"
#include "content/world_texts_english.h"

namespace content {
namespace {

// One maker per class, its arguments in the order of the world's tables:
// room, place, name, the class's own columns, then the texts.

constexpr WorldRow Door(int room, Place place, std::string_view name, int to, DoorStart start,
                        std::string_view description, std::string_view crossing) {
  // Designated initializers must keep the order in which WorldRow declares its fields, so a field
  // moved there has to move in these makers too. Fields left out take WorldRow's defaults.
  return {.kind = ObjectClass::Door, .room = room, .place = place, .name = name,
          .description = description, .destination = to, .start = start,
          .crossing_message = crossing};
}

// Takes no DoorStart, since a passage has no closed state to choose.
constexpr WorldRow Passage(int room, Place place, std::string_view name, int to,
                           std::string_view description, std::string_view crossing) {
  // The start is written out because WorldRow's default is kClosed.
  return {.kind = ObjectClass::Passage, .room = room, .place = place, .name = name,
          .description = description, .destination = to, .start = kOpen,
          .crossing_message = crossing};
}

// Crossing it without the guard thing kills.
constexpr WorldRow Protected(int room, Place place, std::string_view name, int to, DoorStart start,
                             std::string_view guard, std::string_view description,
                             std::string_view crossing) {
  // The guard goes in the same field that Barred fills; only the kind tells whether carrying it
  // saves or kills.
  return {.kind = ObjectClass::ProtectedDoor, .room = room, .place = place, .name = name,
          .description = description, .destination = to, .start = start,
          .crossing_message = crossing, .guard_thing = guard};
}

// Crossing it with the guard thing kills.
constexpr WorldRow Barred(int room, Place place, std::string_view name, int to, DoorStart start,
                          std::string_view guard, std::string_view description, std::string_view crossing) {
  return {.kind = ObjectClass::BarredDoor, .room = room, .place = place, .name = name,
          .description = description, .destination = to, .start = start,
          .crossing_message = crossing, .guard_thing = guard};
}

constexpr WorldRow Riddle(int room, Place place, std::string_view name, int to, std::string_view question,
                          std::string_view answer, std::string_view description, std::string_view crossing) {
  // kClosed carries no password: what opens this door is kept apart, in the question and answer.
  return {.kind = ObjectClass::RiddleDoor, .room = room, .place = place, .name = name,
          .description = description, .destination = to, .start = kClosed,
          .crossing_message = crossing, .question = question, .answer = answer};
}

constexpr WorldRow Thing(int room, Place place, std::string_view name, uint8_t weight,
                         std::string_view description) {
  return {.kind = ObjectClass::Thing, .room = room, .place = place, .name = name,
          .description = description, .weight = weight};
}

constexpr WorldRow Trader(int room, Place place, std::string_view name, std::string_view wanted,
                          std::string_view description, std::string_view advice, std::string_view request) {
  return {.kind = ObjectClass::Trader, .room = room, .place = place, .name = name,
          .description = description, .wanted_thing = wanted, .advice = advice,
          .request = request};
}

// The weapon comes before the texts here but after the death message in WorldRow. All are string
// views, so two arguments swapped in a row would still compile.
constexpr WorldRow Creature(int room, Place place, std::string_view name, std::string_view weapon,
                            std::string_view description, std::string_view death) {
  return {.kind = ObjectClass::Creature, .room = room, .place = place, .name = name,
          .description = description, .death_message = death, .weapon = weapon};
}

constexpr WorldRow Serpent(int room, Place place, std::string_view name, std::string_view weapon,
                           std::string_view description, std::string_view death) {
  // A serpent has the same columns as a creature, so the row is built as one and only its kind is
  // changed.
  WorldRow row = Creature(room, place, name, weapon, description, death);
  row.kind = ObjectClass::Serpent;
  return row;
}

// The tool is a thing's name, kNoThing or kAnyTool. An object hidden inside needs its own row just
// before this one.
constexpr WorldRow Breakable(int room, Place place, std::string_view name, std::string_view tool,
                             std::string_view description) {
  return {.kind = ObjectClass::Breakable, .room = room, .place = place, .name = name,
          .description = description, .tool = tool};
}

// Each visible row's place is the next in its room, counted from 1, as the
// rooms are furnished in the order of the rows.
constexpr bool PlacesFollowTheRows(std::span<const WorldRow> rows) {
  int room = 0;
  int position = 0;
  for (const WorldRow& row : rows) {
    // Counting restarts whenever the room changes, so a room's rows must stand together: if other
    // rooms came between them, the later ones would have to start from 1 again.
    if (row.room != room) position = 0;
    room = row.room;
    // Hidden is tested first so that a hidden row, whose position is 0, neither fails nor uses up
    // a number. Places 1, hidden, 2 pass; places 1, 3 fail, because the count expects 2 at the
    // second row.
    if (!row.place.Hidden() && row.place.position != ++position) return false;
  }
  return true;
}

// The rows of each language: the same objects with the texts of the
// language's header, whose constants have the same names in both.
namespace spanish {
using namespace world_texts;
// The array's length is deduced from the included rows. The names of the texts in them resolve
// through the using directive above, which is what gives each copy its language.
constexpr std::array kRows = {
#include "content/world_rows.inc"
};
// A misnumbered row stops the build. Checking one array is enough, as the English one includes the
// same rows.
static_assert(PlacesFollowTheRows(kRows), "a place is not the next one of its room");
}  // namespace spanish

namespace english {
using namespace world_texts_english;
// A text constant absent from the English header fails to compile here, because the Spanish names
// are not visible in this namespace.
constexpr std::array kRows = {
#include "content/world_rows.inc"
};
}  // namespace english

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it and
// own nothing. A value other than English gets the Spanish rows.
std::span<const WorldRow> WorldRows(console::Language language) {
  if (language == console::Language::English) return english::kRows;
  return spanish::kRows;
}

std::span<const WorldRow> WorldRows() { return WorldRows(console::Edition()); }

}  // namespace content
