// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/game.h"

#include "command/vocabulary.h"
#include "edition_chosen.h"
#include "small_world_game.h"

namespace {

using Lines = testing_support::Lines;

// Begins the answer of each case below that opens something with a spoken word. It comes before
// the object is even looked up: "abrir puerta azul diciendo hola" kneels and says HOLA!!! first,
// and only then hears that there is no such door.
const char* const kKneel = "Usted se arrodilla, levanta los brazos y dice:";
const char* const kDeath = "Lamento informarle que usted está muerto.";
const char* const kIncomplete = "Complete la oración. No sea ambiguo.";

using GameTest = testing_support::SmallWorldGame;

// Logging goes by the command word, not by success: a bare "tomar" is answered as incomplete and
// still logged, while "ver espejo" works and is not.
TEST_F(GameTest, EveryCommandWordReachesItsActionAndOnlyWorldChangesAreLogged) {
  struct Case {
    const char* line;
    Lines answer;
    bool logged;
    // What is typed when the command asks something back, as "salvar" and "ejecutar" do for a file
    // name.
    const char* typed_after = "";
  };
  // One sentence that the game breaks over two lines; the space before the break is part of the
  // expected text.
  const Lines futile = {"Todos sus esfuerzos son en vano. Probablemente no esté usando el objeto ",
                        "indicado."};
  // Besides the synonyms, the rows fix two borders. A line that starts with a connector such as
  // "con" or "a" is not understood, while one with nothing left once articles, blanks and a
  // comment in braces are dropped gets no answer at all.
  const Case cases[] = {
      {"ir pasadizo", {"Baja por el pasadizo."}, true},
      {"atravesar puerta", {"OUCH! Usted se ha golpeado las narices.", "Trate de abrir antes."}, true},
      {"cruzar por el pasadizo", {"Baja por el pasadizo."}, true},
      {"tomar espejo", {"Ok."}, true},
      {"tomar", {kIncomplete}, true},
      {"coger todo", {"Mejor tome las cosas una a una."}, true},
      {"tomar todo eso", {"No existe \"TODO ESO\" en este lugar."}, true},
      {"soltar espejo", {"\"ESPEJO\" no está dentro de sus pertenencias."}, true},
      {"dejar todo", {"Usted no lleva nada consigo."}, true},
      {"abrir la verja diciendo abrete", {kKneel, "ABRETE!!!", "Ok."}, true},
      {"abrir verja con llave",
       {kKneel, "LLAVE!!!", "Usted trata de abrir, pero no puede lograrlo.",
        "\"LLAVE\" no es la contraseña."},
       true},
      {"abrir verja respondiendo 'hola mundo'",
       {kKneel, "'HOLA MUNDO'!!!", "Usted trata de abrir, pero no puede lograrlo.",
        "\"'HOLA MUNDO'\" no es la contraseña."},
       true},
      {"abrir puerta azul diciendo hola",
       {kKneel, "HOLA!!!", "No puede hacer eso. No existe \"PUERTA AZUL\" en este lugar."},
       true},
      {"matar dragon", futile, true},
      {"asesinar con espada", {kIncomplete}, true},
      {"matar al dragón con la espada", {"\"ESPADA\" no está dentro de sus pertenencias."}, true},
      {"observar espejo", {"Es Espejo."}, false},
      {"mirar espejo", {"Es Espejo."}, false},
      {"leer", {"¿Ver qué?"}, false},
      {"ver espejo", {"Es Espejo."}, false},
      {"romper cofre", {"Usted trata, pero no lo consigue."}, true},
      {"forzar cofre con martillo", {"\"MARTILLO\" no está dentro de sus pertenencias."}, true},
      {"destrozar jarrón", {"CRASSSHHH!!!", "¡Usted ha descubierto algo!"}, true},
      {"preguntar al mercader", {"Tráigame una rosa."}, false},
      {"interrogar dragon", {"No desea hablar con usted."}, false},
      {"inventario de cosas", {"Usted no lleva nada consigo."}, false},
      {"regalar rosa a mercader", {"Usted no lleva nada consigo."}, true},
      {"dar", {"Usted no lleva nada consigo."}, true},
      {"porciento", {"Usted ha avanzado un 33%"}, true},
      {"pesar espejo", {"Usted no trae la balanza."}, true},
      {"terminar", {kDeath}, false},
      {"abandonar el juego", {kDeath}, false},
      {"salvar", {"¿Nombre del fichero rastro?", "No hay nada que salvar."}, false, "PARTIDA.TXT"},
      {"ejecutar", {"¿Nombre del fichero rastro?", "Fichero rastro no encontrado."}, false, "NO-EXISTE.TRK"},
      {"xyzzy", {"No le comprendo."}, false},
      {"toma espejo", {"No le comprendo."}, false},
      {"con espada", {"No le comprendo."}, false},
      {"a mercader", {"No le comprendo."}, false},
      {"todo", {"No le comprendo."}, false},
      {"diciendo hola", {"No le comprendo."}, false},
      {"respondiendo", {"No le comprendo."}, false},
      {"", {}, false},
      {"   ", {}, false},
      {"la el", {}, false},
      {"{nada que decir}", {}, false},
  };
  for (const Case& c : cases) {
    // A fresh world for each row: after "tomar espejo" the mirror would be carried, and "soltar
    // espejo" could no longer fail as its row expects. The log is compared whole, so it must start
    // empty too.
    NewGame();
    EXPECT_EQ(Type(c.line, c.typed_after), c.answer) << c.line;
    EXPECT_EQ(LogEntries(), c.logged ? Lines{c.line} : Lines{}) << c.line;
  }
}

TEST_F(GameTest, TheLogKeepsLinesAsTypedAndOnlyThoseThatChangeTheWorld) {
  Type("Tomar el Espejo");
  Type("mirar");
  Type("");  // an empty line is not logged again as the last one typed
  Type("Abrir la Puerta diciendo ábrete");
  // Capitals, articles and accents stay in the log, though reading the command drops or folds
  // them.
  EXPECT_EQ(LogEntries(), (Lines{"Tomar el Espejo", "Abrir la Puerta diciendo ábrete"}));
  // The game holds the line in code page 437 and the literal here is UTF-8, so without the
  // conversion the accented letter would not compare equal.
  EXPECT_EQ(platform::Utf8FromCp437(game().LastLine()), "Abrir la Puerta diciendo ábrete");
}

TEST_F(GameTest, LookingAroundDescribesTheRoomTheCommandsLedTo) {
  // The door has to be opened first; going at it closed only hurts the nose, as the table above
  // expects of "atravesar puerta".
  Type("abrir puerta");
  Type("ir puerta");
  Type("ir arco");
  EXPECT_EQ(Type("mirar"), Lines{});  // the player is dead: nothing is said
  EXPECT_TRUE(game().Finished());
  EXPECT_EQ(player().CurrentRoom(), &RoomNo(4));

  NewGame();
  // Breaking the jar uncovers something, and the next line goes through the crack by which the
  // cellar is reached.
  Type("romper el jarrón");
  Type("ir grieta");
  EXPECT_EQ(Type("mirar"),
            (Lines{"Usted se encuentra en el sótano.", "Un sótano húmedo.", "Usted ve:", "Escalera"}));
  EXPECT_FALSE(game().Finished());
}

// One room of three seen is 33.3, shown as 33; two of three is 66.7, shown as 67, so the figure is
// rounded and not cut.
TEST_F(GameTest, ProgressCountsTheRoomsSeenOutOfAllButOne) {
  EXPECT_EQ(Type("porciento"), Lines{"Usted ha avanzado un 33%"});
  Type("ir pasadizo");
  EXPECT_EQ(Type("porciento"), Lines{"Usted ha avanzado un 67%"});
  // This second move brings no room that was not seen before, so the figure stays at 67.
  Type("ir pasadizo");
  EXPECT_EQ(Type("porciento"), Lines{"Usted ha avanzado un 67%"});
}

// Each step needs the ones before it: the chest resists without the hammer, the merchant asks for
// the rose, and only after the trade does his answer change to the tower.
TEST_F(GameTest, ATradeAndAKillThroughTheCommandLine) {
  Type("tomar martillo");
  Type("romper cofre con martillo");
  Type("tomar rosa");
  EXPECT_EQ(Type("dar rosa a mercader"), Lines{"Muchas gracias. Hace mucho que esperaba por esto."});
  EXPECT_EQ(Type("preguntar mercader"), Lines{"Busque la torre."});
  // Only the article after the connector is dropped; "DEL" stays inside the name. The failed gift
  // still counts in the log.
  EXPECT_EQ(Type("dar martillo a la doncella del lago"), Lines{"\"DONCELLA DEL LAGO\" no está aquí."});
  Type("tomar espada");
  EXPECT_EQ(Type("matar dragón con espada"), Lines{"El dragón cae."});
  EXPECT_EQ(RoomNo(1).Find("DRAGON"), nullptr);
  // Eight lines were typed; the question to the merchant is the one not logged.
  EXPECT_EQ(LogEntries().size(), 7u);
}

// The first "diciendo" ends the object, and the words after it are the password whole, connectors
// included.
TEST_F(GameTest, OnlyTheFirstConnectingWordSplitsTheArguments) {
  EXPECT_EQ(Type("abrir verja diciendo con a diciendo"),
            (Lines{kKneel, "CON A DICIENDO!!!", "Usted trata de abrir, pero no puede lograrlo.",
                   "\"CON A DICIENDO\" no es la contraseña."}));
}

TEST_F(GameTest, EveryPrintableCodeTypedAfterACommandWordIsAnswered) {
  // The counter is an int because a char could never go past 0xFF and the loop would not end.
  for (int code = 0x20; code <= 0xFF; ++code) {
    const std::string junk(3, static_cast<char>(code));
    host.TypeKeys("tomar " + junk + "\r");
    game().ReadCommand();
    // Discards what was said while the line was read, so that the count below takes in the answer
    // alone.
    Said();
    game().PrepareCommand();
    game().Execute();
    EXPECT_EQ(Said().size(), 1u) << code;
  }
}

// The commands the game answers itself answer in the edition's language,
// and the prompt is the edition's too.
TEST_F(GameTest, InTheEnglishEditionTheGamesOwnAnswersAreEnglish) {
  // Must be a named object: a temporary would be destroyed at the end of this statement, before
  // any command is typed.
  const testing_support::EditionChosen english(console::Language::English);
  struct Case {
    const char* line;
    Lines answer;
    const char* typed_after = "";
  };
  const Case cases[] = {
      {"xyzzy", {"I do not understand you."}},
      {"get all", {"You had better take things one at a time."}},
      {"score", {"You have advanced 33%"}},
      {"undo", {"There is nothing to undo."}},
      {"save", {"Name of the trace file?", "There is nothing to save."}, "PARTIDA.TXT"},
      {"run", {"Name of the trace file?", "Trace file not found."}, "NO-EXISTE.TRK"},
  };
  for (const Case& c : cases) {
    // A new game also keeps "undo" and "save" with nothing to work on, which their answers rely
    // on.
    NewGame();
    EXPECT_EQ(Type(c.line, c.typed_after), c.answer) << c.line;
  }
}

}  // namespace
