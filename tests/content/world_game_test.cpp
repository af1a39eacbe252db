// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/world_game.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "content/room_catalogue.h"
#include "content/room_catalogue_english.h"
#include "content/world_texts_english.h"
#include "edition_chosen.h"
#include "winning_trace.h"
#include "world/doors.h"
#include "world_session.h"

namespace {

using Lines = std::vector<std::string>;

// The texts here are compared whole and in UTF-8, so accents and punctuation count.
const char* const kDeath = "Lamento informarle que usted está muerto.";
// The space that ends the first element belongs to the expected output: the text is broken after
// it and the space is kept.
const Lines kWizardVanishes = {"Usted solo alcanza a herir al Hechicero, que ha desaparecido ",
                               "misteriosamente.",
                               "Se escucha una voz que dice: \"¡Estúpido! Vas por el camino equivocado.\""};
const Lines kChaliceAppears = {"En el lugar que ocupaba la Hija del Hechicero ha aparecido un objeto."};

// The tests drive the game in two steps, as play does: a command is typed and gives its own
// answer, then the end-of-turn test runs and may add events such as a death or the chalice.
class WorldGameTest : public WorldSession {
 protected:
  // The main loop's test, and what its events said.
  Lines Events() {
    // Called for its effect, so the result is dropped. It must come before Said, which would
    // otherwise miss what the events print.
    Over();
    return Said();
  }
};

TEST_F(WorldGameTest, TheWinningTraceWinsAtTheTurnAfterItsLastLine) {
  Play(testing_support::kWinningTrace);
  // Won and Finished are separate answers. Here the game is won but not finished; the deaths below
  // finish it without winning.
  EXPECT_TRUE(game.Won());
  EXPECT_FALSE(game.Finished());
  // The last mark dropped, and the chalice where the daughter died.
  EXPECT_EQ(Names(4).back(), "Espejo");
  EXPECT_EQ(Names(46).back(), "Cáliz");
  EXPECT_TRUE(game.ChaliceAppeared());
  // The win does not depend on the wizard: he has not vanished in this game.
  EXPECT_FALSE(game.WizardVanished());
}

// A case places the player, puts the carried things in hand and types the lines. Only the last
// line may end the game, so what leads up to it goes before it.
struct DeathCase {
  const char* what;
  int start_room;
  // Each thing is named with the room it is taken from, which spares the case the walk to fetch
  // it.
  std::vector<std::pair<int, const char*>> carried;  // room, thing
  std::vector<const char*> lines;
  Lines last_answer;  // what the last line, and the turn after it, said
};

// Starting rooms keep the scripts short: the desert case begins in room 36 with a thing from room
// 20 already in hand, and needs one line.
const DeathCase kDeaths[] = {
    {"the handkerchief left in the kitchen",
     1,
     {},
     {"abrir puerta", "atravesar puerta", "abrir puerta azul respondiendo nelu", "atravesar puerta azul",
      "tomar pañuelo", "atravesar puerta azul", "abrir puerta de metal", "atravesar puerta de metal",
      "dejar pañuelo"},
     {"Ok.", kDeath}},
    {"the kitchen door crossed without the handkerchief",
     1,
     {},
     {"abrir puerta", "atravesar puerta", "abrir puerta de metal", "atravesar puerta de metal"},
     {"No debió cruzar desprotegido.", kDeath}},
    {"the road of the desert crossed with the talisman",
     36,
     {{20, "Talismán de Nieve"}},
     {"atravesar camino"},
     {"Usted llevaba un objeto que le impidió cruzar.", kDeath}},
    {"the serpent attacked with the sword",
     46,
     {{32, "Marmidosa"}},
     {"matar hija del hechicero con marmidosa"},
     {"Usted fracasa en su intento. La enorme serpiente se lanza sobre usted y ",
      "lo devora en pocos segundos.", kDeath}},
    {"giving up", 1, {}, {"terminar"}, {kDeath}},
};

// GoogleTest calls this to show the parameter, so a failing case is listed by its description.
void PrintTo(const DeathCase& c, std::ostream* out) { *out << c.what; }

class DeathTest : public WorldGameTest, public testing::WithParamInterface<DeathCase> {};

TEST_P(DeathTest, EndsTheGame) {
  const DeathCase& c = GetParam();
  StandIn(c.start_room);
  for (const auto& [room, thing] : c.carried) Carry(room, thing);
  // Everything but the last line is played here: eight of the nine lines in the handkerchief case,
  // none when giving up. A case with no lines at all would make the subtraction wrap round.
  Play(std::span(c.lines).first(c.lines.size() - 1));
  // The game must still be running at this point, which proves that the last line is what kills.
  ASSERT_FALSE(Over());
  Lines answer = Type(c.lines.back());
  EXPECT_TRUE(Over());
  Lines events = Said();
  // The command's answer and the events' text are joined, so a case need not say which of the two
  // printed the death notice.
  answer.insert(answer.end(), events.begin(), events.end());
  EXPECT_EQ(answer, c.last_answer);
  EXPECT_TRUE(game.Finished());
  EXPECT_FALSE(game.Won());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, DeathTest, testing::ValuesIn(kDeaths));

TEST_F(WorldGameTest, KillingTheWizardOnlyWoundsHimAndTheGameGoesOn) {
  StandIn(55);
  // Merely standing in the wizard's room sets off nothing, so the events further down come from
  // the attack.
  EXPECT_EQ(Events(), Lines{});
  EXPECT_EQ(Type("matar hechicero"), Lines{"AAAAARRRGGGGG!!!"});
  EXPECT_EQ(Events(), kWizardVanishes);
  EXPECT_TRUE(game.WizardVanished());
  EXPECT_FALSE(Over());
  // A second end of turn stays silent: the vanishing is told once.
  EXPECT_EQ(Said(), Lines{});
  // Only the door is left in the list, so the wizard has really been taken out of the room.
  EXPECT_EQ(Names(55), Lines{"Puerta de Roble"});
}

TEST_F(WorldGameTest, TheDaughterKilledLeavesTheChaliceWithTheSecondHalfOfTheManuscript) {
  StandIn(46);
  Carry(15, "Aguja");
  Type("matar hija del hechicero con aguja");
  EXPECT_EQ(Events(), kChaliceAppears);
  EXPECT_TRUE(game.ChaliceAppeared());
  // The daughter is gone from the room, and the chalice stands after what was already there.
  EXPECT_EQ(Names(46), (Lines{"Puerta Secreta", "Cáliz"}));
  EXPECT_EQ(Events(), Lines{});

  const Lines inscription = Type("leer caliz");
  // The fixed indices below need all ten lines: a heading, an empty line, and eight lines of
  // inscription with the quotes at their two ends.
  ASSERT_EQ(inscription.size(), 10u);
  EXPECT_EQ(inscription[0], "Tiene grabadas las siguientes palabras:");
  EXPECT_EQ(inscription[1], "");
  EXPECT_EQ(inscription[2].front(), '"');
  EXPECT_EQ(inscription[9].back(), '"');
  EXPECT_EQ(Type("tomar cáliz"), Lines{"Ok."});
  // The needle brought in still weighs alongside the chalice, hence the sum of two terms.
  EXPECT_EQ(player.Belongings().TotalWeight(), 1 + 3);
  // Taken away, it does not come back.
  EXPECT_EQ(Events(), Lines{});
  EXPECT_EQ(Names(46), Lines{"Puerta Secreta"});
}

// The seven marks set in their rooms; the two beings still alive.
class MarksSetTest : public WorldGameTest {
 protected:
  // Move takes the thing, the room it leaves and the room it goes to. The destinations must agree
  // with the marks listed in OneConditionMissingTest.
  MarksSetTest() {
    Move("Rosa diamante", 17, 31);
    Move("Bote", 11, 12);
    Move("Antorcha", 27, 1);
    Move("Cinta de Moebius", 41, 43);
    Move("Escudo de Aquiles", 36, 40);
    Move("Espejo", 45, 4);
    Move("Péndulo", 41, 3);
  }
  // Leaves the player in room 46 with the needle. The closing Events lets the chalice appear and
  // takes its message, so that neither spills into the calling test.
  void KillDaughter() {
    StandIn(46);
    Carry(15, "Aguja");
    Type("matar hija del hechicero con aguja");
    Events();
  }
  // Leaves the player in room 9, so a test that cares about the place must call StandIn
  // afterwards.
  void KillMonster() {
    StandIn(9);
    Type("matar monstruo");
  }
};

TEST_F(MarksSetTest, WhileTheMonsterLivesTheGameIsNotWonAndItsDeathWinsAnywhere) {
  KillDaughter();
  // All seven marks are set and the daughter is dead, so the monster is the one condition still
  // open.
  EXPECT_FALSE(Over());
  KillMonster();
  // Room 20 holds none of the marks and neither being, which shows that the win is not tied to
  // where the player stands.
  StandIn(20);
  EXPECT_TRUE(game.Won());
}

TEST_F(MarksSetTest, AMarkCarriedIntoItsRoomDoesNotCountUntilItLiesThere) {
  KillDaughter();
  KillMonster();
  // This undoes one of the constructor's moves by picking the mirror up again from room 4.
  Carry(4, "Espejo");
  StandIn(4);
  EXPECT_FALSE(Over());
  Type("dejar espejo");
  EXPECT_TRUE(Over());
  EXPECT_TRUE(game.Won());
}

// Each of the seven marks carried away from its room, the daughter alive or
// the monster alive: each one alone keeps the game from being won.
class OneConditionMissingTest : public MarksSetTest, public testing::WithParamInterface<int> {};

// The parameter names the condition to leave out: 0 to 6 is an index into marks, 7 the daughter, 8
// the monster. The remaining conditions are met.
TEST_P(OneConditionMissingTest, KeepsTheGameFromBeingWon) {
  struct Mark {
    int room;
    const char* thing;
  };
  // Adding a mark shifts the numbers: the 7 and 8 tested below and the end of the range must move
  // with it.
  const Mark marks[] = {{31, "Rosa diamante"},     {12, "Bote"},  {1, "Antorcha"}, {43, "Cinta de Moebius"},
                        {40, "Escudo de Aquiles"}, {4, "Espejo"}, {3, "Péndulo"}};
  const int missing = GetParam();
  if (missing != 7) KillDaughter();
  if (missing != 8) KillMonster();
  if (missing < 7) {
    Carry(marks[missing].room, marks[missing].thing);
    // The player stands in the mark's own room, so carrying it instead of leaving it there is the
    // only thing wrong. With 5, the mirror is in hand in room 4.
    StandIn(marks[missing].room);
  }
  EXPECT_FALSE(game.Won());
}

// The end of the range is excluded, so the parameters run from 0 to 8.
INSTANTIATE_TEST_SUITE_P(EachMarkAndBeing, OneConditionMissingTest, testing::Range(0, 9));

// The words that open the world's doors, and the questions of its riddles.
struct OpeningCase {
  int room;
  const char* line;
  Lines answer;
  int twin_room;  // 0: no twin to look at
  const char* twin;
};

// The spoken words are echoed in capitals whatever their case in the command: "glup" comes back as
// "GLUP!!!". The same "Nelu" opens the blue door of room 2 but fails at the crystal door of room
// 44, which wants the full name.
const OpeningCase kOpenings[] = {
    {5,
     "abrir puerta del baúl",
     {"Usted trata de abrir, pero no puede lograrlo.", "Necesita unas palabras mágicas."},
     0,
     ""},
    {5,
     "abrir puerta del baúl diciendo glup",
     {"Usted se arrodilla, levanta los brazos y dice:", "GLUP!!!", "Ok."},
     10,
     "Puerta del baúl"},
    {13,
     "abrir puerta amarilla diciendo Ferandu Olvesk",
     {"Usted se arrodilla, levanta los brazos y dice:", "FERANDU OLVESK!!!", "Ok."},
     17,
     "Puerta amarilla"},
    {48,
     "abrir reja diciendo Tobal",
     {"Usted se arrodilla, levanta los brazos y dice:", "TOBAL!!!", "Ok."},
     47,
     "Reja"},
    {2,
     "abrir puerta azul",
     {"Debe resolver este acertijo:", "¿Cuál es el nombre de la hija del Hechicero?"},
     0,
     ""},
    {2,
     "abrir puerta azul respondiendo Nelu",
     {"Usted se arrodilla, levanta los brazos y dice:", "NELU!!!",
      "Usted ha descifrado el acertijo correctamente.", "Ok."},
     4,
     "Puerta Azul"},
    {44,
     "abrir puerta de cristal respondiendo Nelu",
     {"Usted se arrodilla, levanta los brazos y dice:", "NELU!!!", "Esa no es la respuesta.",
      "¿Cuál es el nombre completo de la hija del Hechicero?"},
     0,
     ""},
    {44,
     "abrir puerta de cristal respondiendo nelu dovi",
     {"Usted se arrodilla, levanta los brazos y dice:", "NELU DOVI!!!",
      "Usted ha descifrado el acertijo correctamente.", "Ok."},
     45,
     "Puerta de Cristal"},
};

void PrintTo(const OpeningCase& c, std::ostream* out) { *out << c.line; }

// The words that open the world's doors, the questions of its riddles, and
// the twin that opens on the far side.
class OpeningTest : public WorldGameTest, public testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningTest, AnswersAndOpensTheTwin) {
  const OpeningCase& c = GetParam();
  StandIn(c.room);
  EXPECT_EQ(Type(c.line), c.answer);
  // Cases that open nothing end here, with only their answer checked.
  if (c.twin_room == 0) return;
  // Objects are looked up by their code page 437 name, so the UTF-8 text of the table is converted
  // first.
  const world::Thing* twin = RoomNo(c.twin_room).Find(platform::Cp437FromUtf8(c.twin));
  ASSERT_NE(twin, nullptr);
  // The cast relies on the table naming a door as the twin.
  EXPECT_TRUE(static_cast<const world::Door*>(twin)->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(PasswordsAndRiddles, OpeningTest, testing::ValuesIn(kOpenings));

TEST_F(WorldGameTest, TheOakDoorAppearsFromTheIceAndAnswersCharonsRiddle) {
  StandIn(54);
  Carry(27, "Antorcha");
  EXPECT_EQ(Type("romper columna de hielo con antorcha"),
            (Lines{"CRASSSHHH!!!", "¡Usted ha descubierto algo!"}));
  // The ice column has gone from the list and the door it hid is now an object of the room, which
  // the following commands can name.
  EXPECT_EQ(Names(54), (Lines{"Puente", "Puerta de Roble"}));
  EXPECT_EQ(Type("abrir puerta de roble"),
            (Lines{"Debe resolver este acertijo:", "¿Quién invirtió el reloj de Caronte?"}));
  EXPECT_EQ(Type("abrir puerta de roble respondiendo Ek"),
            (Lines{"Usted se arrodilla, levanta los brazos y dice:", "EK!!!",
                   "Usted ha descifrado el acertijo correctamente.", "Ok."}));
  Type("atravesar puerta de roble");
  // Addresses are compared, so it must be the very room of this world and not one that looks
  // alike.
  EXPECT_EQ(player.CurrentRoom(), &RoomNo(55));
  // The wizard's own door opened with it.
  Type("atravesar puerta de roble");
  EXPECT_EQ(player.CurrentRoom(), &RoomNo(54));
}

// The English edition, chosen before the world is made, as the program
// chooses it at start-up.
struct InEnglish {
  // The edition stays chosen for as long as this member lives.
  testing_support::EditionChosen english{console::Language::English};
};
// The order of the bases matters: InEnglish is built first and destroyed last, so the edition is
// set before the session makes its world and holds until that world is gone.
class EnglishWorldGameTest : public InEnglish, public WorldGameTest {};

// The rooms are named and described, the objects described and the events
// told in English; each room keeps its Spanish name as its other form.
TEST_F(EnglishWorldGameTest, RoomsObjectsAndEventsSpeakEnglish) {
  // The world's strings are in code page 437 and the content tables in UTF-8, so the world's side
  // is converted before comparing.
  const auto utf8 = [](const std::string& text) { return platform::Utf8FromCp437(text); };
  EXPECT_EQ(utf8(RoomNo(1).Name()), content::english::RoomCatalogue(1).name);
  EXPECT_EQ(utf8(RoomNo(1).NameIn(console::Language::Spanish)), content::RoomCatalogue(1).name);
  EXPECT_EQ(utf8(RoomNo(1).Description()), content::english::RoomCatalogue(1).description);
  EXPECT_EQ(utf8(RoomNo(1).At(0)->Description()), content::world_texts_english::room01::kDescPuerta);

  StandIn(55);
  Type("kill wizard");
  EXPECT_EQ(Events(), (Lines{"You only manage to wound the Wizard, who has mysteriously vanished.",
                             "A voice is heard saying: \"Fool! You are going the wrong way.\""}));
  // The same game goes on after the wizard has vanished, so both events are told within one
  // session.
  StandIn(46);
  Carry(15, "Needle");
  Type("kill daughter with needle");
  EXPECT_EQ(Events(), Lines{"An object has appeared where the Wizard's Daughter was."});
  EXPECT_EQ(Names(46), (Lines{"Secret Door", "Chalice"}));
  EXPECT_EQ(Type("read chalice").front(), "The following words are engraved on it:");
}

}  // namespace
