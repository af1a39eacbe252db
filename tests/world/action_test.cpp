// SPDX-License-Identifier: GPL-2.0-or-later
#include <functional>

#include "world_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using world::Character;

// One row of a refusal table: `act` runs one command on the fixture's player, `said` holds the
// exact lines it must answer with, and `what` only labels a failed check. ExpectRefusals runs the
// rows one after another on the same player and the same rooms.
struct Refusal {
  const char* what;
  std::function<void(Character&)> act;
  Lines said;
};

class ActionTest : public WorldTest {
 protected:
  // Every room's entries and the belongings: what a refusal must not change.
  std::vector<Lines> Snapshot() {
    // One list for each room in order, then the belongings as the last. Names are compared with
    // their order, so a thing taken and put back at the end of its room would count as a change.
    std::vector<Lines> all;
    for (auto& room : rooms) all.push_back(Names(*room));
    all.push_back(Names(player.Belongings()));
    return all;
  }

  void ExpectRefusals(const std::vector<Refusal>& cases) {
    // Taken once, before the first row, so each row is measured against the start and not against
    // the row before it. A row that did change something would make the rows after it fail as
    // well.
    const std::vector<Lines> before = Snapshot();
    for (const Refusal& c : cases) {
      c.act(player);
      // Said also empties what was said, so it has to be called in each row, or the next one would
      // meet these lines too.
      EXPECT_EQ(Said(), c.said) << c.what;
      EXPECT_EQ(Snapshot(), before) << c.what;
      // This catches a Cross that refuses in words but moves the player all the same. The rows
      // must therefore be written for a player standing in room 1.
      EXPECT_EQ(player.CurrentRoom(), &Room(1)) << c.what;
    }
  }
};

// The shared answer to a command that lacks its object. Examine and a Give without a recipient
// have sentences of their own.
const char* const kIncomplete = "Complete la oración. No sea ambiguo.";

// Nothing is carried here, so commands that need a belonging stop at that test. Rows that could
// fail for two reasons fix which test comes first. The urn is such a case from the other side: its
// empty tool accepts anything, so it is refused only because it hides nothing, while the chest is
// refused for want of the hammer.
TEST_F(ActionTest, RefusalsWithNothingCarriedSayWhyAndChangeNothing) {
  ExpectRefusals({
      {"examine nothing", [](Character& p) { p.Examine(""); }, {"¿Ver qué?"}},
      {"examine absent",
       [](Character& p) { p.Examine("NADA"); },
       {"No existe \"NADA\" en este lugar. Entre sus pertenencias tampoco."}},
      {"take nothing", [](Character& p) { p.Take(""); }, {kIncomplete}},
      {"take absent", [](Character& p) { p.Take("NADA"); }, {"No existe \"NADA\" en este lugar."}},
      {"take a door", [](Character& p) { p.Take("PUERTA"); }, {"Usted no puede cargar con eso."}},
      {"take a trader", [](Character& p) { p.Take("MERCADER"); }, {"Usted no puede cargar con eso."}},
      {"drop nothing", [](Character& p) { p.Drop(""); }, {kIncomplete}},
      {"drop uncarried",
       [](Character& p) { p.Drop("ESPEJO"); },
       {"\"ESPEJO\" no está dentro de sus pertenencias."}},
      {"drop all", [](Character& p) { p.DropAll(); }, {"Usted no lleva nada consigo."}},
      // The empty belongings are tested before the recipient.
      {"give", [](Character& p) { p.Give("ROSA", "NADIE"); }, {"Usted no lleva nada consigo."}},
      {"ask nothing", [](Character& p) { p.Ask(""); }, {kIncomplete}},
      {"ask absent", [](Character& p) { p.Ask("NADIE"); }, {"\"NADIE\" no está aquí."}},
      {"ask a thing", [](Character& p) { p.Ask("ESPEJO"); }, {"¿Hablando solo?"}},
      {"ask a creature", [](Character& p) { p.Ask("DRAGON"); }, {"No desea hablar con usted."}},
      {"kill nothing", [](Character& p) { p.Kill("", "ESPADA"); }, {kIncomplete}},
      {"kill absent", [](Character& p) { p.Kill("NADIE", ""); }, {"\"NADIE\" no está aquí."}},
      // The victim is tested before the weapon.
      {"kill a thing",
       [](Character& p) { p.Kill("ESPEJO", "LANZA"); },
       {"No puede matar a algo que nunca tuvo vida."}},
      {"kill with uncarried",
       [](Character& p) { p.Kill("DRAGON", "LANZA"); },
       {"\"LANZA\" no está dentro de sus pertenencias."}},
      {"kill bare-handed", [](Character& p) { p.Kill("DRAGON", ""); }, kFutile},
      {"cross nothing", [](Character& p) { p.Cross(""); }, {kIncomplete}},
      {"cross absent", [](Character& p) { p.Cross("NADA"); }, {"No existe \"NADA\" en este lugar."}},
      {"cross a thing", [](Character& p) { p.Cross("ESPEJO"); }, {"Imposible de abrir."}},
      {"cross closed",
       [](Character& p) { p.Cross("PUERTA"); },
       {"OUCH! Usted se ha golpeado las narices.", "Trate de abrir antes."}},
      {"open nothing", [](Character& p) { p.Open("", ""); }, {kIncomplete}},
      {"open absent",
       [](Character& p) { p.Open("NADA", ""); },
       {"No puede hacer eso. No existe \"NADA\" en este lugar."}},
      {"open a thing", [](Character& p) { p.Open("ESPEJO", ""); }, {"No puede hacer eso."}},
      {"open a passage", [](Character& p) { p.Open("PASADIZO", ""); }, {"No es necesario."}},
      {"open without words",
       [](Character& p) { p.Open("VERJA", ""); },
       {"Usted trata de abrir, pero no puede lograrlo.", "Necesita unas palabras mágicas."}},
      {"open with wrong words",
       [](Character& p) { p.Open("VERJA", "HOLA"); },
       {"Usted se arrodilla, levanta los brazos y dice:", "HOLA!!!",
        "Usted trata de abrir, pero no puede lograrlo.", "\"HOLA\" no es la contraseña."}},
      {"break with uncarried",
       [](Character& p) { p.Break("COFRE", "LANZA"); },
       {"\"LANZA\" no está dentro de sus pertenencias."}},
      {"break nothing", [](Character& p) { p.Break("", ""); }, {kIncomplete}},
      {"break absent",
       [](Character& p) { p.Break("NADA", ""); },
       {"No puede hacer eso. No existe \"NADA\" en este lugar."}},
      {"break unbreakable", [](Character& p) { p.Break("ESPEJO", ""); }, {"Usted no puede romper eso."}},
      {"break without its tool",
       [](Character& p) { p.Break("COFRE", ""); },
       {"Usted trata, pero no lo consigue."}},
      {"break what hides nothing",
       [](Character& p) { p.Break("URNA", ""); },
       {"Usted trata, pero no lo consigue."}},
      {"weigh without scales", [](Character& p) { p.Weigh("ESPEJO"); }, {"Usted no trae la balanza."}},
  });
}

// With the scales carried Weigh gets past its first refusal, and with belongings that are not
// empty Give gets as far as the recipient and the gift. The two weigh 2 + 5 = 7 bags, so the anvil
// would make 47, over the limit of 40. The scales also serve as a weapon that is carried but is
// not the dragon's.
TEST_F(ActionTest, RefusalsWhileCarryingTheScalesAndTheSword) {
  // This comes before ExpectRefusals takes its snapshot, so the two things moved here belong to
  // the state that must not change.
  Carry({"BALANZA", "ESPADA"});
  ExpectRefusals({
      {"weigh nothing", [](Character& p) { p.Weigh(""); }, {kIncomplete}},
      {"weigh absent",
       [](Character& p) { p.Weigh("NADA"); },
       {"No hay \"NADA\" en este lugar. Ni en sus pertenencias tampoco."}},
      {"weigh a door",
       [](Character& p) { p.Weigh("PUERTA"); },
       {"¡Se ha vuelto loco! ¿Cómo va a pesar eso?"}},
      {"weigh a breakable",
       [](Character& p) { p.Weigh("COFRE"); },
       {"¡Se ha vuelto loco! ¿Cómo va a pesar eso?"}},
      {"weigh the scales",
       [](Character& p) { p.Weigh("BALANZA"); },
       {"Usted trata infructuosamente de colocar la balanza sobre ella misma."}},
      {"give to nobody",
       [](Character& p) { p.Give("ESPADA", ""); },
       {"¿Y para quién es? ¿O es un obsequio suyo para sí mismo?"}},
      {"give to absent", [](Character& p) { p.Give("ESPADA", "NADIE"); }, {"\"NADIE\" no está aquí."}},
      {"give to a creature", [](Character& p) { p.Give("ESPADA", "DRAGON"); }, {"Su regalo no es aceptado."}},
      {"give uncarried",
       [](Character& p) { p.Give("ROSA", "MERCADER"); },
       {"\"ROSA\" no está dentro de sus pertenencias."}},
      {"too heavy together", [](Character& p) { p.Take("YUNQUE"); }, {"Sería demasiado peso."}},
      {"kill with the wrong weapon", [](Character& p) { p.Kill("DRAGON", "BALANZA"); }, kFutile},
  });
}

// The three things carried are what the later steps need: the scales to weigh, the hammer to break
// the chest, the mirror to be weighed and then given away.
TEST_F(ActionTest, ADeadPlayerDoesNothingButDropGiveBreakAndWeigh) {
  Carry({"BALANZA", "MARTILLO", "ESPEJO"});
  player.Attacked("");
  EXPECT_EQ(Said(), Lines{kDeath});
  player.Attacked("");  // the death is told once
  // Most of these would speak or act for a living player: the scales are carried and could be
  // dropped, and any attack kills the trader. The steps below rely on their having had no effect,
  // since Weigh still needs the scales and Give still needs the trader.
  for (auto act : std::vector<std::function<void()>>{
           [&] { player.LookAround(); }, [&] { player.Examine("ESPEJO"); }, [&] { player.ShowBelongings(); },
           [&] { player.Take("ESPEJO"); }, [&] { player.Drop("BALANZA"); }, [&] { player.Ask("MERCADER"); },
           [&] { player.Kill("MERCADER", ""); }, [&] { player.Open("PUERTA", ""); },
           [&] { player.Cross("PASADIZO"); }}) {
    act();
  }
  // One check covers the second attack and all the acts of the loop, as nothing has emptied the
  // window's lines since the death was told.
  EXPECT_EQ(Said(), Lines{});
  player.Weigh("ESPEJO");
  EXPECT_EQ(Said(),
            (Lines{"Usted coloca el objeto en el plato de la balanza.", "La aguja indica 3 bolsas."}));
  player.Break("COFRE", "MARTILLO");
  EXPECT_EQ(Said(), (Lines{"CRASSSHHH!!!", "¡Usted ha descubierto algo!"}));
  // The trader wants the rose, so the mirror gets the thanks for an unasked gift. The scales and
  // the hammer remain for DropAll, which would refuse with nothing carried.
  player.Give("ESPEJO", "MERCADER");
  EXPECT_EQ(Said(), (Lines{"Qué amable! Gracias..."}));
  player.DropAll();
  EXPECT_EQ(Said(), (Lines{"Usted deja todas sus pertencias en el suelo."}));
}

// The mirror is the first entry of room 1 at the start, so finding it last shows that Drop appends
// and does not restore the old place.
TEST_F(ActionTest, TakeAndDropMoveThingsAndADroppedThingComesLast) {
  player.Take("ESPEJO");
  EXPECT_EQ(Said(), (Lines{"Ok."}));
  EXPECT_FALSE(Holds(Room(1), "Espejo"));
  player.Drop("ESPEJO");
  EXPECT_EQ(Said(), (Lines{"Ok."}));
  EXPECT_EQ(Names(Room(1)).back(), "Espejo");
  EXPECT_TRUE(player.Belongings().IsEmpty());
}

// The limit itself is allowed: 0 + 40 = 40 passes, and one bag more, 40 + 1 = 41, is refused. The
// second half reaches 41 from the other side, with the handkerchief carried first and the anvil
// refused.
TEST_F(ActionTest, TheCarryLimitIsFortyBags) {
  player.Take("YUNQUE");  // 40 bags, with nothing else carried
  EXPECT_EQ(Said(), (Lines{"Ok."}));
  player.Take("PANUELO");
  EXPECT_EQ(Said(), (Lines{"Sería demasiado peso."}));
  player.ShowBelongings();
  EXPECT_EQ(Said(), (Lines{"Sus pertenecias son:", "Yunque (40)", "Usted no puede ni con un átomo más."}));
  player.Drop("YUNQUE");
  // Throws away the answer to Drop, so that the last check sees only the answer to Take.
  Said();
  Carry({"PANUELO"});
  player.Take("YUNQUE");
  EXPECT_EQ(Said(), (Lines{"Sería demasiado peso."}));
}

// The room lists these three as mirror, scales, handkerchief. They are taken in another order, so
// the last three names can match only if the order of taking is kept.
TEST_F(ActionTest, DropAllLeavesEverythingInTheOrderItWasTaken) {
  Carry({"PANUELO", "ESPEJO", "BALANZA"});
  player.DropAll();
  EXPECT_EQ(Said(), (Lines{"Usted deja todas sus pertencias en el suelo."}));
  const Lines names = Names(Room(1));
  EXPECT_EQ(Lines(names.end() - 3, names.end()), (Lines{"Pañuelo", "Espejo", "Balanza"}));
  EXPECT_TRUE(player.Belongings().IsEmpty());
}

// One bag takes the singular and three the plural. The mirror is weighed where it lies and stays
// in the room.
TEST_F(ActionTest, WeighingTellsBagsOfCarriedThingsAndOfThingsInTheRoom) {
  Carry({"BALANZA", "PANUELO"});
  player.Weigh("PANUELO");
  EXPECT_EQ(Said(), (Lines{"Usted coloca el objeto en el plato de la balanza.", "La aguja indica 1 bolsa."}));
  player.Weigh("ESPEJO");
  EXPECT_EQ(Said(),
            (Lines{"Usted coloca el objeto en el plato de la balanza.", "La aguja indica 3 bolsas."}));
  EXPECT_TRUE(Holds(Room(1), "Espejo"));
}

TEST_F(ActionTest, ExamineLooksInTheRoomBeforeTheBelongings) {
  Carry({"ESPEJO"});
  player.Examine("ESPEJO");
  EXPECT_EQ(Said(), (Lines{"Es Espejo."}));
  // Appended straight to the room, so that two things answer to one name. Their descriptions tell
  // which of them Examine found.
  Room(1).Append(std::make_unique<world::Thing>("Espejo", "Otro espejo.", 3));
  player.Examine("ESPEJO");
  EXPECT_EQ(Said(), (Lines{"Otro espejo."}));
}

TEST_F(ActionTest, LookAroundWipesTheWindowAndDescribesTheRoom) {
  player.EnterRoom(Room(4));
  // Forgets the tones sounded so far, so that those found at the end can come only from
  // LookAround.
  host.ClearTones();
  player.LookAround();
  EXPECT_EQ(Said(),
            (Lines{"Usted se encuentra en el sótano.", "Un sótano húmedo.", "Usted ve:", "Escalera"}));
  EXPECT_FALSE(host.Tones().empty());  // the rumble of the wipe
}

// What is left is 40 less the sum: 39 leaves 1, which has a sentence of its own, 30 + 8 leaves 2,
// and 1 leaves 39. The full load of 40 is tested with the carry limit.
TEST_F(ActionTest, BelongingsAreListedWithTheirWeightsAndWhatIsLeft) {
  player.ShowBelongings();
  EXPECT_EQ(Said(), (Lines{"Usted no lleva nada consigo."}));
  struct Case {
    std::vector<uint8_t> weights;
    const char* capacity;
  };
  for (const Case& c : {Case{{39}, "Usted está a punto de agotar sus capacidades."},
                        Case{{30, 8}, "Usted podría cargar 2 bolsas más."},
                        Case{{1}, "Usted podría cargar 39 bolsas más."}}) {
    // An inventory without a player: ListContents gives the entries and the capacity line, while
    // the heading comes from ShowBelongings.
    world::Inventory inventory;
    Lines expected;
    for (uint8_t weight : c.weights) {
      inventory.Append(std::make_unique<world::Thing>("Daga", "", weight));
      expected.push_back("Daga (" + std::to_string(weight) + ")");
    }
    expected.push_back(c.capacity);
    inventory.ListContents();
    EXPECT_EQ(Said(), expected) << c.capacity;
  }
}

}  // namespace
