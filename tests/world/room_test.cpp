// SPDX-License-Identifier: GPL-2.0-or-later
#include "world_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Checks how a room finds, gives up and lists its things, and that each class reports its own
// kind. Lookups go by folded name and in order of insertion, so a later thing of the same name
// stays hidden until the earlier one is taken out. The last test needs no game window and builds
// one object of each class by hand.
TEST_F(WorldTest, FindTakesTheFirstOfTwoThingsWithTheSameName) {
  world::Thing* first = Room(1).Find("PUERTA");
  ASSERT_NE(first, nullptr);
  Room(1).Append(std::make_unique<world::Thing>("Puerta", "Una puerta pintada.", 1));
  EXPECT_EQ(Room(1).Find("puerta"), first);
  // TakeOut hands over ownership, so the door outlives its removal and its address can still be
  // compared. The painted door is then the first match.
  std::unique_ptr<world::Thing> taken = Room(1).TakeOut("PUERTA");
  EXPECT_EQ(taken.get(), first);
  EXPECT_EQ(Room(1).Find("PUERTA")->Description(), "Una puerta pintada.");
}

TEST_F(WorldTest, FindFoldsAccentsAndFindsNothingForAnEmptyName) {
  EXPECT_EQ(Room(1).Find("PANUELO")->Name(), platform::Cp437FromUtf8("Pañuelo"));
  EXPECT_EQ(Room(1).Find("JARRON")->ExactKind(), world::Kind::Breakable);
  EXPECT_EQ(Room(1).Find(""), nullptr);
  // Asking for a name that is not there gives a null pointer, not an error.
  EXPECT_EQ(Room(1).TakeOut("NADA"), nullptr);
}

TEST_F(WorldTest, ListContentsSaysEveryNameInOrder) {
  Room(3).ListContents();
  EXPECT_EQ(Said(), (Lines{"Verja", "Portón", "Trampilla"}));
  // An empty room says nothing at all, not even a blank line.
  world::Room empty("el vacío", "");
  empty.ListContents();
  EXPECT_EQ(Said(), Lines{});
}

TEST(KindTest, EveryKindIsItsOwnExactKind) {
  using world::Kind;
  world::Room room("r", "");
  world::Character player("Indy", "Sad");
  // A plain array, because the unique_ptr in each pair cannot be copied out of an initializer
  // list, as filling a vector would require.
  const std::pair<std::unique_ptr<world::Thing>, Kind> cases[] = {
      {std::make_unique<world::Room>("r", ""), Kind::Room},
      {std::make_unique<world::Inventory>(), Kind::Inventory},
      {std::make_unique<world::Door>("d", "", "", "", &room), Kind::Door},
      {std::make_unique<world::Passage>("p", "", "", &room), Kind::Passage},
      {std::make_unique<world::ProtectedDoor>("d", "", "", "", "g", &room), Kind::ProtectedDoor},
      {std::make_unique<world::BarredDoor>("d", "", "", "", "g", &room), Kind::BarredDoor},
      {std::make_unique<world::RiddleDoor>("d", "", "q", "a", "", &room), Kind::RiddleDoor},
      {std::make_unique<world::Character>("c", ""), Kind::Character},
      {std::make_unique<world::Trader>("t", "", "w", "a", "r"), Kind::Trader},
      {std::make_unique<world::Creature>("c", "", "m", "w"), Kind::Creature},
      {std::make_unique<world::Serpent>("s", "", "m", "w"), Kind::Serpent},
      {std::make_unique<world::Breakable>("b", "", "", nullptr), Kind::Breakable},
  };
  for (const auto& [thing, kind] : cases) {
    EXPECT_EQ(thing->ExactKind(), kind) << thing->Name();
    // Only plain things weigh less than the carry limit; the player's
    // figure and its belongings weigh nothing.
    EXPECT_GT(
        thing->Weight() + (kind == Kind::Character || kind == Kind::Inventory ? world::kTooHeavyToCarry : 0),
        world::kCarryLimit);
  }
}

}  // namespace
