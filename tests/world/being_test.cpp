// SPDX-License-Identifier: GPL-2.0-or-later
#include "world_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The rose lies hidden in the chest, so the hammer must come first, and the rose can be taken only
// once the chest is broken. The mirror is carried for the later, unwanted gift.
TEST_F(WorldTest, ATraderAsksForItsThingUntilGivenItAndGivesAdviceAfter) {
  Carry({"MARTILLO", "ESPEJO"});
  player.Break("COFRE", "MARTILLO");
  EXPECT_EQ(Said(), (Lines{"CRASSSHHH!!!", "¡Usted ha descubierto algo!"}));
  Carry({"ROSA"});
  player.Ask("MERCADER");
  EXPECT_EQ(Said(), (Lines{"Tráigame una rosa."}));
  player.Give("ROSA", "MERCADER");
  EXPECT_EQ(Said(), (Lines{"Muchas gracias. Hace mucho que esperaba por esto."}));
  player.Ask("MERCADER");
  EXPECT_EQ(Said(), (Lines{"Busque la torre."}));
  // Any later gift is taken too, and makes the trader unsatisfied again.
  player.Give("ESPEJO", "MERCADER");
  EXPECT_EQ(Said(), (Lines{"Qué amable! Gracias..."}));
  player.Ask("MERCADER");
  EXPECT_EQ(Said(), (Lines{"Tráigame una rosa."}));
  // Gifts leave the belongings and do not turn up in the room either, so a thing given to the
  // trader is out of the player's reach.
  EXPECT_EQ(Names(player.Belongings()), Lines{"Martillo"});
  EXPECT_FALSE(Holds(Room(1), "Rosa"));
  EXPECT_FALSE(Holds(Room(1), "Espejo"));
}

// The empty weapon stands for bare hands, which are futile against the dragon and fatal to the
// player against the serpent.
TEST_F(WorldTest, AnyAttackKillsATrader) {
  player.Kill("MERCADER", "");
  EXPECT_EQ(Said(), (Lines{"AAAAARRRGGGGG!!!"}));
  EXPECT_FALSE(Holds(Room(1), "Mercader"));
  EXPECT_FALSE(player.Dead());
}

TEST_F(WorldTest, ACreatureDiesOnlyByItsWeapon) {
  Carry({"BALANZA", "ESPADA"});
  player.Kill("DRAGON", "BALANZA");
  EXPECT_EQ(Said(), kFutile);
  EXPECT_TRUE(Holds(Room(1), "Dragón"));
  player.Kill("DRAGON", "espada");  // the weapon compares without regard to case
  EXPECT_EQ(Said(), (Lines{"El dragón cae."}));
  EXPECT_FALSE(Holds(Room(1), "Dragón"));
}

// The attack turns back on the player, so the lines end with the same death message that Attacked
// gives. The first line ends in a space, which the comparison counts.
TEST_F(WorldTest, ASerpentAttackedWronglyDevoursThePlayerAndStays) {
  player.EnterRoom(Room(2));
  player.Kill("SERPIENTE", "");
  EXPECT_EQ(Said(), (Lines{"Usted fracasa en su intento. La enorme serpiente se lanza sobre usted y ",
                           "lo devora en pocos segundos.", kDeath}));
  EXPECT_TRUE(player.Dead());
  EXPECT_TRUE(Holds(Room(2), "Serpiente"));
}

// The needle lies in room 2, so the player has to enter before carrying it.
TEST_F(WorldTest, ASerpentDiesByItsWeapon) {
  player.EnterRoom(Room(2));
  Carry({"AGUJA"});
  player.Kill("SERPIENTE", "AGUJA");
  EXPECT_EQ(Said(), (Lines{"La serpiente muere."}));
  EXPECT_FALSE(Holds(Room(2), "Serpiente"));
  EXPECT_FALSE(player.Dead());
}

TEST_F(WorldTest, ABrokenThingGivesItsPlaceToWhatItHid) {
  const Lines before = Names(Room(1));
  // Read before the mirror is taken. The index counts from 0: the jar is at 12, and at 11 once the
  // mirror, the first entry, is gone, hence `place - 1` below.
  const size_t place = static_cast<size_t>(Room(1).IndexOf(Room(1).Find("JARRON")));
  Carry({"ESPEJO"});
  player.Break("JARRON", "ESPEJO");  // it breaks with any tool
  EXPECT_EQ(Said(), (Lines{"CRASSSHHH!!!", "¡Usted ha descubierto algo!"}));
  Lines expected = before;
  expected.erase(expected.begin());  // the mirror is carried
  expected[place - 1] = "Grieta";
  EXPECT_EQ(Names(Room(1)), expected);
  player.Cross("GRIETA");
  EXPECT_EQ(Said(), (Lines{"Se desliza por la grieta."}));
  EXPECT_EQ(player.CurrentRoom(), &Room(4));
}

TEST(BreakableTest, AnEmptyToolBreaksWithAnythingAndNothing) {
  world::Breakable open("Jarra", "", "", nullptr);
  world::Breakable locked("Caja", "", platform::Cp437FromUtf8("Cáliz"), nullptr);
  EXPECT_TRUE(open.CanBreakWith(""));
  EXPECT_TRUE(open.CanBreakWith("PALO"));
  // Only the case of the plain letters differs here; the accented one is the same in both. Names
  // of things are looser, as DRAGON finds the dragon without its accent.
  EXPECT_TRUE(locked.CanBreakWith(platform::Cp437FromUtf8("CáLIZ")));
  EXPECT_FALSE(locked.CanBreakWith("CALIZ"));  // accents count
  EXPECT_FALSE(locked.CanBreakWith(""));
}

// Receive ends the program for a being that takes no gifts, which arrives here as an exception
// carrying the exit code. FAIL catches a Receive that simply returns. Give never gets this far
// with a creature, as it refuses the gift first.
TEST(BeingTest, OnlyATraderTakesGifts) {
  world::Creature creature("Grifo", "", "", "Daga");
  world::Thing gift("Flor", "", 1);
  try {
    creature.Receive(gift);
    FAIL();
  } catch (const platform::ProgramExit& exit) {
    EXPECT_EQ(exit.exit_code, world::kErrorAbstractCall);
  }
}

}  // namespace
