// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/world_tables.h"

#include <gtest/gtest.h>

#include "content/room_catalogue.h"

namespace content {
namespace {

bool IsConnection(ObjectClass kind) {
  return kind == ObjectClass::Door || kind == ObjectClass::Passage || kind == ObjectClass::ProtectedDoor ||
         kind == ObjectClass::BarredDoor || kind == ObjectClass::RiddleDoor;
}

// Rooms in ascending order, places counted from 1 without a gap, and each
// hidden object just before the breakable of its name in the same room.
TEST(WorldTablesTest, RowsComeInTheOrderOfCreation) {
  const auto rows = WorldRows();
  int room = 0;
  int position = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const WorldRow& row = rows[i];
    ASSERT_GE(row.room, room) << row.name;
    if (row.room != room) position = 0;
    room = row.room;
    if (row.place.Hidden()) {
      ASSERT_LT(i + 1, rows.size());
      EXPECT_EQ(rows[i + 1].kind, ObjectClass::Breakable) << row.name;
      EXPECT_EQ(rows[i + 1].name, row.place.hidden_in) << row.name;
      EXPECT_EQ(rows[i + 1].room, row.room) << row.name;
    } else {
      EXPECT_EQ(row.place.position, ++position) << row.name << " in room " << row.room;
    }
  }
  EXPECT_EQ(room, kRoomCount);
}

// Each class is given the texts it says; a door leads to a room other than
// its own, and no way leads into room 30.
TEST(WorldTablesTest, EveryRowHasTheArgumentsOfItsClass) {
  for (const WorldRow& row : WorldRows()) {
    SCOPED_TRACE(testing::Message() << row.name << " in room " << row.room);
    EXPECT_FALSE(row.description.empty());
    if (IsConnection(row.kind)) {
      EXPECT_FALSE(row.crossing_message.empty());
      EXPECT_GE(row.destination, 1);
      EXPECT_LE(row.destination, kRoomCount);
      EXPECT_NE(row.destination, row.room);
      EXPECT_NE(row.destination, 30);
    }
    switch (row.kind) {
      case ObjectClass::ProtectedDoor:
      case ObjectClass::BarredDoor:
        EXPECT_FALSE(row.guard_thing.empty());
        break;
      case ObjectClass::RiddleDoor:
        EXPECT_FALSE(row.question.empty());
        EXPECT_FALSE(row.answer.empty());
        break;
      case ObjectClass::Thing:
        EXPECT_GE(row.weight, 1);
        EXPECT_LE(row.weight, 39);
        break;
      case ObjectClass::Trader:
        EXPECT_FALSE(row.wanted_thing.empty());
        EXPECT_FALSE(row.advice.empty());
        EXPECT_FALSE(row.request.empty());
        break;
      case ObjectClass::Creature:
      case ObjectClass::Serpent:
        EXPECT_FALSE(row.death_message.empty());
        EXPECT_FALSE(row.weapon.empty());
        break;
      default:
        break;
    }
  }
}

}  // namespace
}  // namespace content
