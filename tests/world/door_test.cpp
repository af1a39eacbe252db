// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/doors.h"

#include "world_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using world::Door;

// Plays out scenes at the doors of the small world and checks both what is said and what state the
// doors and the player are left in. A scene sends the player, or a door itself, a name and perhaps
// some words, then compares the lines from Said(). Reading those lines also uses them up, so a
// comparison sees only what came after the previous one. Doors come in pairs, one in each room,
// and several scenes look at the far one through DoorIn.
class DoorTest : public WorldTest {
 protected:
  // The result of Find is dereferenced and cast without a check, so the name must belong to a door
  // that is in that room.
  Door& DoorIn(int room, const char* name) {
    return static_cast<Door&>(*Room(room).Find(platform::Cp437FromUtf8(name)));
  }
};

const char* const kKneel = "Usted se arrodilla, levanta los brazos y dice:";

TEST_F(DoorTest, ADoorWithoutPasswordOpensWithItsTwinAndLeadsBothWays) {
  player.Open("PUERTA", "");
  EXPECT_EQ(Said(), (Lines{"Ok."}));
  EXPECT_TRUE(DoorIn(2, "Puerta").IsOpen());
  player.Open("PUERTA", "");
  EXPECT_EQ(Said(), (Lines{"No es necesario."}));
  player.Cross("PUERTA");
  EXPECT_EQ(Said(), (Lines{"Cruza la puerta."}));
  EXPECT_EQ(player.CurrentRoom(), &Room(2));
  EXPECT_EQ(player.RoomsVisited(), 2);
  player.Cross("PUERTA");
  EXPECT_EQ(Said(), (Lines{"Vuelve al vestíbulo."}));
  EXPECT_EQ(player.RoomsVisited(), 2);  // a room seen before does not count again
}

// Case is ignored but an accent is not: "ábrete" is refused where "aBrEtE" opens. The words are
// repeated as they were typed, and the twin in room 3 opens as well.
TEST_F(DoorTest, APasswordOpensInAnyCaseButNotWithAnAccentAdded) {
  player.Open("VERJA", platform::Cp437FromUtf8("ábrete"));
  EXPECT_EQ(Said(), (Lines{kKneel, "ábrete!!!", "Usted trata de abrir, pero no puede lograrlo.",
                           "\"ábrete\" no es la contraseña."}));
  player.Open("VERJA", "aBrEtE");
  EXPECT_EQ(Said(), (Lines{kKneel, "aBrEtE!!!", "Ok."}));
  EXPECT_TRUE(DoorIn(3, "Verja").IsOpen());
}

TEST_F(DoorTest, WrongWordsCloseAnOpenDoorThatHasAPassword) {
  Door& gate = DoorIn(1, "Verja");
  EXPECT_TRUE(gate.TryOpen("ABRETE"));
  // A failed try does more than return false: it shuts the gate the line before had opened, and
  // OpenDestination() then gives null.
  EXPECT_FALSE(gate.TryOpen("CIERRATE"));
  EXPECT_FALSE(gate.IsOpen());
  EXPECT_EQ(gate.OpenDestination(), nullptr);
  EXPECT_TRUE(DoorIn(2, "Arco").TryOpen("CUALQUIERA"));  // built open, no password
  DoorIn(2, "Arco").Close();
  EXPECT_FALSE(DoorIn(2, "Arco").IsOpen());
}

TEST_F(DoorTest, ARiddleDoorAsksItsQuestionUntilAnswered) {
  player.EnterRoom(Room(2));
  const char* question = "¿Quién responde sin boca?";
  player.Open("PORTON", "");
  EXPECT_EQ(Said(), (Lines{"Debe resolver este acertijo:", question}));
  player.Open("PORTON", "VIENTO");
  EXPECT_EQ(Said(), (Lines{kKneel, "VIENTO!!!", "Esa no es la respuesta.", question}));
  player.Open("PORTON", "ECO");
  EXPECT_EQ(Said(), (Lines{kKneel, "ECO!!!", "Usted ha descifrado el acertijo correctamente.", "Ok."}));
  EXPECT_TRUE(DoorIn(3, "Portón").IsOpen());
  player.Cross("PORTON");
  EXPECT_EQ(Said(), (Lines{"Cruza el portón."}));
}

// The same word goes to both sides. HOLA opens the side in room 3, but its twin in room 2 takes it
// as a wrong answer, repeats the riddle before the "Ok." and remains shut.
TEST_F(DoorTest, ARiddleTwinTakesTheWordsAsAnAnswerAndStaysClosed) {
  player.EnterRoom(Room(3));
  player.Open("PORTON", "HOLA");
  EXPECT_EQ(Said(),
            (Lines{kKneel, "HOLA!!!", "Esa no es la respuesta.", "¿Quién responde sin boca?", "Ok."}));
  EXPECT_TRUE(DoorIn(3, "Portón").IsOpen());
  EXPECT_FALSE(DoorIn(2, "Portón").IsOpen());
}

TEST_F(DoorTest, AOneWayDoorWarnsAndADoorToNowhereJustOpens) {
  player.EnterRoom(Room(3));
  player.Open("TRAMPILLA", "");
  EXPECT_EQ(Said(), (Lines{"Tenga cuidado. Por aquí se puede entrar, pero no se puede salir.", "Ok."}));
  player.EnterRoom(Room(1));
  player.Open("VENTANA", "");
  EXPECT_EQ(Said(), (Lines{"Ok."}));
  // Drops the tones of the earlier steps, so that any found below come from the failed crossing.
  host.ClearTones();
  player.Cross("VENTANA");
  EXPECT_EQ(Said(), (Lines{"OUCH! Usted se ha golpeado las narices.", "Trate de abrir antes."}));
  EXPECT_FALSE(host.Tones().empty());  // the thud
  EXPECT_EQ(player.CurrentRoom(), &Room(1));
}

TEST_F(DoorTest, GuardedDoorsKillThePlayerInTheDestinationRoom) {
  struct Case {
    const char* door;
    const char* carried;  // nullptr: nothing
    Lines said;
  };
  const Case cases[] = {
      {"ARCO", nullptr, {"No debió cruzar desprotegido.", kDeath}},
      {"ARCO", "PANUELO", {"Pasa bajo el arco."}},
      {"REJA", "ESPADA", {"Usted llevaba un objeto que le impidió cruzar.", kDeath}},
      {"REJA", nullptr, {"Pasa la reja."}},
  };
  for (const Case& c : cases) {
    // Each case needs a new world and a new walker, since the one before may have moved things,
    // opened doors or killed its walker.
    rooms = testing_support::MakeSmallWorld();
    world::Character walker("Indy", "Sad");
    walker.EnterRoom(Room(1));
    if (c.carried) walker.Take(c.carried);
    walker.EnterRoom(Room(2));
    Said();
    walker.Cross(c.door);
    EXPECT_EQ(Said(), c.said) << c.door;
    EXPECT_EQ(walker.Dead(), c.said.back() == kDeath) << c.door;
    EXPECT_EQ(walker.CurrentRoom(), &Room(4)) << c.door;
    EXPECT_TRUE(Room(4).Visited()) << c.door;
    // Rooms 1, 2 and 4 make three. A walker killed by the guard has still arrived, so the count is
    // the same in all four cases.
    EXPECT_EQ(walker.RoomsVisited(), 3) << c.door;
  }
}

// The guard is named "pañuelo" and the thing carried "PANUELO", so the player survives only if
// accents and case are folded.
TEST(GuardThingTest, IsRecognisedByTheNameMatch) {
  world::Room far("lejos", "");
  world::ProtectedDoor door("Arco", "", world::kOpenMarker, "Pasa.", platform::Cp437FromUtf8("pañuelo"),
                            &far);
  world::Character player("Indy", "Sad");
  player.Belongings().Append(std::make_unique<world::Thing>("PANUELO", "", 1));
  player.EnterRoom(far);
  door.Pass(player);
  EXPECT_FALSE(player.Dead());
}

}  // namespace
