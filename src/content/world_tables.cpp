// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/world_tables.h"

#include <array>

#include "content/world_texts.h"

namespace content {
namespace {

using namespace world_texts;

// One maker per class, its arguments in the order of the world's tables:
// room, place, name, the class's own columns, then the texts.

constexpr WorldRow Door(int room, Place place, std::string_view name, int to, DoorStart start,
                        std::string_view description, std::string_view crossing) {
  // A door row describes one side only, so a doorway usable both ways takes two rows that name
  // each other's room: "Puerta" in room 1 leads to 2, and "Puerta" in room 2 leads back to 1. The
  // start belongs to the row as well. "Puerta del baúl" in room 5 starts with Password("GLUP"),
  // while its twin in room 10 starts as kClosed. A change to one side therefore usually calls for
  // a look at the other.
  return {.kind = ObjectClass::Door, .room = room, .place = place, .name = name,
          .description = description, .destination = to, .start = start,
          .crossing_message = crossing};
}

// A way with nothing to open, such as a stair, river or path. It takes no start argument, unlike
// Door. Not every passage has a way back: "Catarata" takes room 29 to 31, and no row of room 31
// leads to 29. "Escalera de caracol" runs in a ring, from 8 to 11, 11 to 9 and 9 to 8, so its
// three rows must not be paired up as if they were two sides of one stair.
constexpr WorldRow Passage(int room, Place place, std::string_view name, int to,
                           std::string_view description, std::string_view crossing) {
  // The start is fixed at kOpen here, so no row of the table can give a passage a closed or
  // password start. The designators have to follow the order in which WorldRow declares its
  // members, which is why the description is set before the destination although the arguments
  // come the other way round.
  return {.kind = ObjectClass::Passage, .room = room, .place = place, .name = name,
          .description = description, .destination = to, .start = kOpen,
          .crossing_message = crossing};
}

// Crossing it without the guard thing kills.
constexpr WorldRow Protected(int room, Place place, std::string_view name, int to, DoorStart start,
                             std::string_view guard, std::string_view description,
                             std::string_view crossing) {
  // The guard thing applies to this direction alone. "Grieta" is protected by "Talismán de Nieve"
  // from room 31 to 32, but the way back from 32 is a plain Passage. Where both directions need
  // the thing, both rows name it, as "Puerta de metal" does with "Pañuelo" in rooms 2 and 7. That
  // handkerchief has a second role: WorldGame::Won attacks the player when it lies in the kitchen,
  // room 7, so it has to be carried out again.
  return {.kind = ObjectClass::ProtectedDoor, .room = room, .place = place, .name = name,
          .description = description, .destination = to, .start = start,
          .crossing_message = crossing, .guard_thing = guard};
}

// Crossing it with the guard thing kills.
constexpr WorldRow Barred(int room, Place place, std::string_view name, int to, DoorStart start,
                          std::string_view guard, std::string_view description, std::string_view crossing) {
  // The fields are those of a protected door, guard_thing included, so the kind alone tells
  // whether the thing saves or kills. Swapping the two makers would still compile and pass the
  // place check, yet turn the rule round. The direction matters here too: "Camino" from room 36 to
  // 33 is barred to "Talismán de Nieve", while "Camino" from 33 to 36 is an ordinary Passage.
  return {.kind = ObjectClass::BarredDoor, .room = room, .place = place, .name = name,
          .description = description, .destination = to, .start = start,
          .crossing_message = crossing, .guard_thing = guard};
}

// A door that carries a question and its answer. The question comes from world_texts, but the
// answer is written in the table itself, so a reworded question must still fit the literal beside
// it. The table sets a riddle on one side only: "Puerta Azul" asks in room 2, and its twin in room
// 4 is a plain closed Door. The same holds for the pairs 44 and 45, and 54 and 55.
constexpr WorldRow Riddle(int room, Place place, std::string_view name, int to, std::string_view question,
                          std::string_view answer, std::string_view description, std::string_view crossing) {
  // A riddle door starts as kClosed whatever the row says, since the maker has no start parameter.
  // An open one would leave its question without a purpose.
  return {.kind = ObjectClass::RiddleDoor, .room = room, .place = place, .name = name,
          .description = description, .destination = to, .start = kClosed,
          .crossing_message = crossing, .question = question, .answer = answer};
}

// The weight is a uint8_t, so it has to stay within 0 to 255. A larger literal would be converted
// on the call and wrap round, 300 becoming 44, before the braces could reject it as narrowing. The
// rows use 1 for a letter or a ring and up to 39 for "Bote".
constexpr WorldRow Thing(int room, Place place, std::string_view name, uint8_t weight,
                         std::string_view description) {
  // Some names are also keys for WorldGame::Won, which looks for seven things in set rooms. None
  // of them starts where it is wanted: "Antorcha" begins in room 27 and must reach room 1,
  // "Espejo" begins in 45 and must reach 4. A renamed or moved row has to be checked against
  // kMarks, or the game could become impossible to win or be partly won from the start. The
  // chalice has no row, because Won makes it during play.
  return {.kind = ObjectClass::Thing, .room = room, .place = place, .name = name,
          .description = description, .weight = weight};
}

// Someone who wants one named thing and has two texts besides the description, the advice and the
// request. The wanted thing is given by name, so it should match the name of a Thing row:
// "Monstruo" in room 9 wants "Muslo de carnero", which starts in room 7.
constexpr WorldRow Trader(int room, Place place, std::string_view name, std::string_view wanted,
                          std::string_view description, std::string_view advice, std::string_view request) {
  // Two traders matter to WorldGame::Won by name and room. "Monstruo" must be gone from room 9
  // before the game is won, and the absence of "Hechicero" from room 55 sets off his vanishing,
  // with its two messages. Moving either row to another room without changing the constants there
  // would make Won see him as already gone.
  return {.kind = ObjectClass::Trader, .room = room, .place = place, .name = name,
          .description = description, .wanted_thing = wanted, .advice = advice,
          .request = request};
}

// Someone tied to a weapon, given by name, and to a text for the death. "Grifo" in room 2 names
// "Daga", which starts in room 6, and "Inmortal" in room 19 names "Arco", which starts in room 49.
// A weapon's row can thus lie far from the creature, so search the whole table before renaming or
// removing a thing.
constexpr WorldRow Creature(int room, Place place, std::string_view name, std::string_view weapon,
                            std::string_view description, std::string_view death) {
  // Death text and weapon are set in the reverse of the argument order, because designators must
  // follow the declaration order of WorldRow. The fields left out, such as destination and weight,
  // keep their defaults and mean nothing for this kind.
  return {.kind = ObjectClass::Creature, .room = room, .place = place, .name = name,
          .description = description, .death_message = death, .weapon = weapon};
}

// Takes the same columns as a creature and differs from it in kind alone. The table has one, "Hija
// del Hechicero" in room 46, and WorldGame::Won depends on her name and room: once she is gone the
// chalice appears there, and the game cannot be won while she remains.
constexpr WorldRow Serpent(int room, Place place, std::string_view name, std::string_view weapon,
                           std::string_view description, std::string_view death) {
  // Building on Creature keeps the two kinds in step, so a field added to that maker reaches
  // serpents without a second edit.
  WorldRow row = Creature(room, place, name, weapon, description, death);
  // The kind must be replaced after the call, since Creature has already set its own. Without this
  // line the row would pass for an ordinary creature.
  row.kind = ObjectClass::Serpent;
  return row;
}

// Something that a named tool opens or breaks. What it hides is not written in its own row: the
// hidden row points here through HiddenIn and this name. "Maza" in room 12 is HiddenIn("Arbol de
// marfil"), so renaming the tree means changing both rows. Several hidden things in one room are
// told apart in the same way, as "Avenida de hierro" names "Muralla" instead.
constexpr WorldRow Breakable(int room, Place place, std::string_view name, std::string_view tool,
                             std::string_view description) {
  // The tool is a thing's name in most rows, but kNoThing or kAnyTool can stand in its place. The
  // two rows with kNoThing, "Ebano" in room 43 and "Muralla" in room 53, have nothing hidden in
  // them, while "Carta" in room 45 takes kAnyTool and hides the way to room 46.
  return {.kind = ObjectClass::Breakable, .room = room, .place = place, .name = name,
          .description = description, .tool = tool};
}

// Each visible row's place is the next in its room, counted from 1, as the
// rooms are furnished in the order of the rows.
constexpr bool PlacesFollowTheRows(std::span<const WorldRow> rows) {
  // Rooms are numbered from 1, so 0 matches no row and the first row always counts as a change of
  // room.
  int room = 0;
  int position = 0;
  for (const WorldRow& row : rows) {
    // The count starts over whenever the room differs from that of the row before, so the rows of
    // one room must stand together. A gap in the numbers does no harm: room 30 has no rows, and
    // going from 29 to 31 simply resets the count once.
    if (row.room != room) position = 0;
    // Hidden rows update the room too, so a room whose first row was hidden would still start its
    // count correctly.
    room = row.room;
    // The order of the two tests matters: the count is raised only when the row is visible,
    // because && skips its right side for a hidden one. In room 12 the rows run 1, hidden, 2,
    // hidden, 3, and the count goes 1, 2, 3 across them. Were "Arbol de marfil" given place 3, the
    // count would reach 2, the two would differ and the check would fail at once.
    if (!row.place.Hidden() && row.place.position != ++position) return false;
  }
  // An empty table also ends here and passes, as does one with hidden rows only.
  return true;
}

}  // namespace

// Hands out the whole table as a read-only view, without copying or allocating. Rows stand in
// rising order of room, and each hidden row comes directly before the breakable that hides it.
// Keep both habits when adding rows. Names and texts are views too, over string constants that
// last as long as the program.
std::span<const WorldRow> WorldRows() {
  // Static storage is what lets the span outlive the call; a plain local array would be gone on
  // return. Being constexpr, the table is built by the compiler and can be tested by the assertion
  // below, which requires every maker and text used in it to be a constant expression. The array's
  // length is deduced from the rows, so adding one needs no count changed.
  static constexpr std::array kRows = {
      // 1: the guest room.
      Door(1, 1, "Puerta", 2, kClosed, room01::kDescPuerta, room01::kCrossPuerta),

      // 2: the corridor.
      Door(2, 1, "Puerta", 1, kClosed, room02::kDescPuerta, room02::kCrossPuerta),
      Door(2, 2, "Puerta de espinos", 6, kClosed,
           room02::kDescPuertaDeEspinos, room02::kCrossPuertaDeEspinos),
      Protected(2, 3, "Puerta de metal", 7, kClosed, "Pañuelo",
                room02::kDescPuertaDeMetal, room02::kCrossPuertaDeMetal),
      Door(2, 4, "Puerta Negra", 3, kClosed, room02::kDescPuertaNegra, room02::kCrossPuertaNegra),
      Riddle(2, 5, "Puerta Azul", 4, room02::kQuestionPuertaAzul, "Nelu",
             room02::kDescPuertaAzul, room02::kCrossPuertaAzul),
      Door(2, 6, "Puerta de oro", 8, kClosed, room02::kDescPuertaDeOro, room02::kCrossPuertaDeOro),
      Creature(2, 7, "Grifo", "Daga", room02::kDescGrifo, room02::kDeathGrifo),

      // 3: the smoking room.
      Door(3, 1, "Puerta Negra", 2, kClosed, room03::kDescPuertaNegra, room03::kCrossPuertaNegra),
      Thing(3, 2, "Balanza", 5, room03::kDescBalanza),
      Thing(3, 3, "Inscripción", 1, room03::kDescInscripcion),

      // 4: the wizard's daughter's room.
      Door(4, 1, "Puerta Azul", 2, kClosed, room04::kDescPuertaAzul, room04::kCrossPuertaAzul),
      Thing(4, 2, "Pañuelo", 1, room04::kDescPanuelo),
      Thing(4, 3, "Carta", 1, room04::kDescCarta),
      Passage(4, 4, "Agujero", 5, room04::kDescAgujero, room04::kCrossAgujero),

      // 5: the doll's house.
      Passage(5, 1, "Agujero", 4, room05::kDescAgujero, room05::kCrossAgujero),
      Passage(5, HiddenIn("Ventana"), "Pasadizo", 13,
              room05::kDescPasadizo, room05::kCrossPasadizo),
      Breakable(5, 2, "Ventana", "Corta-cristales", room05::kDescVentana),
      Door(5, 3, "Puerta del baúl", 10, Password("GLUP"),
           room05::kDescPuertaDelBaul, room05::kCrossPuertaDelBaul),

      // 6: the woodcutter's room.
      Door(6, 1, "Puerta de espinos", 2, kClosed,
           room06::kDescPuertaDeEspinos, room06::kCrossPuertaDeEspinos),
      Thing(6, 2, "Daga", 2, room06::kDescDaga),
      Thing(6, 3, "Botella de vino", 3, room06::kDescBotellaDeVino),
      Thing(6, 4, "Hacha", 17, room06::kDescHacha),

      // 7: the kitchen.
      Protected(7, 1, "Puerta de metal", 2, kClosed, "Pañuelo",
                room07::kDescPuertaDeMetal, room07::kCrossPuertaDeMetal),
      Thing(7, 2, "Receta", 1, room07::kDescReceta),
      Thing(7, 3, "Muslo de carnero", 10, room07::kDescMusloDeCarnero),
      Thing(7, 4, "Pescado", 3, room07::kDescPescado),

      // 8: the terraces.
      Door(8, 1, "Puerta de oro", 2, kClosed, room08::kDescPuertaDeOro, room08::kCrossPuertaDeOro),
      Passage(8, 2, "Escalera de caracol", 11,
              room08::kDescEscaleraDeCaracol, room08::kCrossEscaleraDeCaracol),
      Thing(8, 3, "Reloj de arena", 2, room08::kDescRelojDeArena),
      Thing(8, 4, "Silla", 15, room08::kDescSilla),

      // 9: the monster's dungeon.
      Passage(9, 1, "Escalera de caracol", 8,
              room09::kDescEscaleraDeCaracol, room09::kCrossEscaleraDeCaracol),
      Thing(9, 2, "Inscripción", 1, room09::kDescInscripcion),
      Trader(9, 3, "Monstruo", "Muslo de carnero",
             room09::kDescMonstruo, room09::kAdviceMonstruo, room09::kRequestMonstruo),

      // 10: inside the trunk.
      Door(10, 1, "Puerta del baúl", 5, kClosed,
           room10::kDescPuertaDelBaul, room10::kCrossPuertaDelBaul),
      Thing(10, 2, "Inscripción", 1, room10::kDescInscripcion),
      Thing(10, 3, "Piedra verde", 9, room10::kDescPiedraVerde),
      Trader(10, 4, "Gato", "Pescado",
             room10::kDescGato, room10::kAdviceGato, room10::kRequestGato),

      // 11: one bank of the black river.
      Passage(11, 1, "Escalera de caracol", 9,
              room11::kDescEscaleraDeCaracol, room11::kCrossEscaleraDeCaracol),
      Trader(11, 2, "Caronte", "Reloj de arena",
             room11::kDescCaronte, room11::kAdviceCaronte, room11::kRequestCaronte),
      Thing(11, 3, "Bote", 39, room11::kDescBote),
      Passage(11, 4, "Río Negro", 12, room11::kDescRioNegro, room11::kCrossRioNegro),

      // 12: the other bank.
      Passage(12, 1, "Río Negro", 11, room12::kDescRioNegro, room12::kCrossRioNegro),
      Thing(12, HiddenIn("Arbol de marfil"), "Maza", 37, room12::kDescMaza),
      Breakable(12, 2, "Arbol de marfil", "Hacha", room12::kDescArbolDeMarfil),
      Passage(12, HiddenIn("Muralla"), "Avenida de hierro", 13,
              room12::kDescAvenidaDeHierro, room12::kCrossAvenidaDeHierro),
      Breakable(12, 3, "Muralla", "Maza", room12::kDescMuralla),

      // 13: the wizard's gardens.
      Passage(13, 1, "Avenida de hierro", 12,
              room13::kDescAvenidaDeHierro, room13::kCrossAvenidaDeHierro),
      Door(13, 2, "Puerta de madera", 14, kClosed,
           room13::kDescPuertaDeMadera, room13::kCrossPuertaDeMadera),
      Door(13, 3, "Puerta amarilla", 17, Password("Ferandu Olvesk"),
           room13::kDescPuertaAmarilla, room13::kCrossPuertaAmarilla),
      Door(13, 4, "Puerta de tela", 15, kClosed,
           room13::kDescPuertaDeTela, room13::kCrossPuertaDeTela),
      Door(13, 5, "Puerta verde", 16, kClosed, room13::kDescPuertaVerde, room13::kCrossPuertaVerde),
      Door(13, 6, "Puerta roja", 18, kClosed, room13::kDescPuertaRoja, room13::kCrossPuertaRoja),
      Thing(13, 7, "Piedra", 5, room13::kDescPiedra),
      Trader(13, 8, "Jardinero", "Hacha",
             room13::kDescJardinero, room13::kAdviceJardinero, room13::kRequestJardinero),

      // 14: the dining room.
      Door(14, 1, "Puerta de Madera", 13, kClosed,
           room14::kDescPuertaDeMadera, room14::kCrossPuertaDeMadera),
      Protected(14, 2, "Túnel", 49, kOpen, "Arco", room14::kDescTunel, room14::kCrossTunel),
      Trader(14, HiddenIn("Huevo"), "Dinosaurio", "Sonajero",
             room14::kDescDinosaurio, room14::kAdviceDinosaurio, room14::kRequestDinosaurio),
      Breakable(14, 3, "Huevo", "Piedra", room14::kDescHuevo),

      // 15: the tailor's shop.
      Door(15, 1, "Puerta de Tela", 13, kClosed,
           room15::kDescPuertaDeTela, room15::kCrossPuertaDeTela),
      Thing(15, 2, "Muñeco diabólico", 2, room15::kDescMunecoDiabolico),
      Thing(15, 3, "Aguja", 1, room15::kDescAguja),

      // 16: the gardener's room.
      Door(16, 1, "Puerta verde", 13, kClosed, room16::kDescPuertaVerde, room16::kCrossPuertaVerde),
      Thing(16, 2, "Corta-cristales", 3, room16::kDescCortaCristales),
      Thing(16, 3, "Sombrero", 2, room16::kDescSombrero),

      // 17: the treasure room.
      Door(17, 1, "Puerta amarilla", 13, kClosed,
           room17::kDescPuertaAmarilla, room17::kCrossPuertaAmarilla),
      Thing(17, 2, "Rosa diamante", 3, room17::kDescRosaDiamante),
      Thing(17, 3, "Anillo de oro", 1, room17::kDescAnilloDeOro),
      Thing(17, 4, "Arpa", 3, room17::kDescArpa),
      Thing(17, 5, "Bolsa", 5, room17::kDescBolsa),

      // 18: the hall of candles.
      Door(18, 1, "Puerta roja", 13, kClosed, room18::kDescPuertaRoja, room18::kCrossPuertaRoja),
      Door(18, 2, "Puerta blanca", 20, kClosed,
           room18::kDescPuertaBlanca, room18::kCrossPuertaBlanca),
      Passage(18, 3, "Escalera", 19, room18::kDescEscalera, room18::kCrossEscalera),
      Trader(18, 4, "Dragon", "Daga",
             room18::kDescDragon, room18::kAdviceDragon, room18::kRequestDragon),

      // 19: the Immortal's room.
      Passage(19, 1, "Escalera", 18, room19::kDescEscalera, room19::kCrossEscalera),
      Thing(19, 2, "Inscripción", 1, room19::kDescInscripcion),
      Creature(19, 3, "Inmortal", "Arco", room19::kDescInmortal, room19::kDeathInmortal),

      // 20: the toy room.
      Door(20, 1, "Puerta blanca", 18, kClosed,
           room20::kDescPuertaBlanca, room20::kCrossPuertaBlanca),
      Door(20, 2, "Puerta de piedra", 21, kClosed,
           room20::kDescPuertaDePiedra, room20::kCrossPuertaDePiedra),
      Thing(20, 3, "Saltador", 7, room20::kDescSaltador),
      Thing(20, 4, "Sonajero", 2, room20::kDescSonajero),
      Thing(20, 5, "Talismán de Nieve", 1, room20::kDescTalismanDeNieve),

      // 21: the ruins.
      Door(21, 1, "Puerta de piedra", 20, kClosed,
           room21::kDescPuertaDePiedra, room21::kCrossPuertaDePiedra),
      Door(21, 2, "Puerta de hierro", 22, kClosed,
           room21::kDescPuertaDeHierro, room21::kCrossPuertaDeHierro),
      Passage(21, 3, "Escalera", 27, room21::kDescEscalera, room21::kCrossEscalera),
      Passage(21, 4, "Desierto", 34, room21::kDescDesierto, room21::kCrossDesierto),

      // 22: the reception hall.
      Door(22, 1, "Puerta de hierro", 21, kClosed,
           room22::kDescPuertaDeHierro, room22::kCrossPuertaDeHierro),
      Door(22, 2, "Puerta gris", 24, kClosed, room22::kDescPuertaGris, room22::kCrossPuertaGris),
      Thing(22, 3, "Anillo de bronce", 2, room22::kDescAnilloDeBronce),

      // 23: a painter's room.
      Door(23, 1, "Puerta azul", 24, kClosed, room23::kDescPuertaAzul, room23::kCrossPuertaAzul),
      Thing(23, 2, "Lienzo", 8, room23::kDescLienzo),
      Thing(23, 3, "Grabado", 2, room23::kDescGrabado),

      // 24: the inner courtyard.
      Door(24, 1, "Puerta gris", 22, kClosed, room24::kDescPuertaGris, room24::kCrossPuertaGris),
      Door(24, 2, "Puerta azul", 23, kClosed, room24::kDescPuertaAzul, room24::kCrossPuertaAzul),
      Door(24, 3, "Puerta verde", 25, kClosed, room24::kDescPuertaVerde, room24::kCrossPuertaVerde),
      Door(24, 4, "Puerta negra", 26, kClosed, room24::kDescPuertaNegra, room24::kCrossPuertaNegra),

      // 25: the juggler's rooms.
      Door(25, 1, "Puerta verde", 24, kClosed, room25::kDescPuertaVerde, room25::kCrossPuertaVerde),
      Protected(25, 2, "Escalera", 28, kOpen, "Escudo de Aquiles",
                room25::kDescEscalera, room25::kCrossEscalera),
      Thing(25, 3, "Cuerda", 4, room25::kDescCuerda),
      Trader(25, 4, "Juglar", "Arpa",
             room25::kDescJuglar, room25::kAdviceJuglar, room25::kRequestJuglar),

      // 26: the Ogre's bedroom.
      Door(26, 1, "Puerta negra", 24, kClosed, room26::kDescPuertaNegra, room26::kCrossPuertaNegra),
      Thing(26, 2, "Inscripción", 1, room26::kDescInscripcion),
      Creature(26, 3, "Ogro", "Cubo de agua", room26::kDescOgro, room26::kDeathOgro),

      // 27: the underground.
      Passage(27, 1, "Escalera", 21, room27::kDescEscalera, room27::kCrossEscalera),
      Protected(27, 2, "Túnel", 28, kOpen, "Escudo de Aquiles",
                room27::kDescTunel, room27::kCrossTunel),
      Thing(27, 3, "Antorcha", 3, room27::kDescAntorcha),

      // 28: the catacombs.
      Protected(28, 1, "Túnel", 27, kOpen, "Escudo de Aquiles",
                room28::kDescTunel, room28::kCrossTunel),
      Protected(28, 2, "Escalera", 25, kOpen, "Escudo de Aquiles",
                room28::kDescEscalera, room28::kCrossEscalera),
      Passage(28, 3, "Pasadizo", 29, room28::kDescPasadizo, room28::kCrossPasadizo),
      Thing(28, 4, "Esqueleto de Murciélago", 7, room28::kDescEsqueletoDeMurcielago),

      // 29: the brink of the falls.
      Passage(29, 1, "Pasadizo", 28, room29::kDescPasadizo, room29::kCrossPasadizo),
      Thing(29, 2, "Anillo de plata", 1, room29::kDescAnilloDePlata),
      Passage(29, 3, "Catarata", 31, room29::kDescCatarata, room29::kCrossCatarata),

      // 30: the foot of the falls holds nothing, and nothing leads there.

      // 31: the lake floor.
      Protected(31, 1, "Grieta", 32, kOpen, "Talismán de Nieve",
                room31::kDescGrieta, room31::kCrossGrieta),
      Passage(31, HiddenIn("Reja"), "Escalera", 35, room31::kDescEscalera, room31::kCrossEscalera),
      Breakable(31, 2, "Reja", "Tenazas", room31::kDescReja),
      Barred(31, 3, "Sendero dorado", 33, kOpen, "Marmidosa",
             room31::kDescSenderoDorado, room31::kCrossSenderoDorado),
      Thing(31, 4, "Inscripción", 1, room31::kDescInscripcion),
      Trader(31, 5, "Doncella del Lago", "Talismán de Nieve",
             room31::kDescDoncellaDelLago, room31::kAdviceDoncellaDelLago,
             room31::kRequestDoncellaDelLago),

      // 32: the crystal cave.
      Passage(32, 1, "Grieta", 31, room32::kDescGrieta, room32::kCrossGrieta),
      Thing(32, 2, "Marmidosa", 5, room32::kDescMarmidosa),

      // 33: the lake shore.
      Barred(33, 1, "Sendero dorado", 31, kOpen, "Marmidosa",
             room33::kDescSenderoDorado, room33::kCrossSenderoDorado),
      Passage(33, 2, "Camino", 36, room33::kDescCamino, room33::kCrossCamino),

      // 34: an oasis.
      Passage(34, 1, "Desierto", 21, room34::kDescDesierto, room34::kCrossDesierto),
      Passage(34, 2, "Ruta de los camellos", 35,
              room34::kDescRutaDeLosCamellos, room34::kCrossRutaDeLosCamellos),
      Thing(34, 3, "Cubo de agua", 4, room34::kDescCuboDeAgua),
      Trader(34, 4, "Pordiosero", "Bolsa",
             room34::kDescPordiosero, room34::kAdvicePordiosero, room34::kRequestPordiosero),

      // 35: the cathedral.
      Passage(35, 1, "Ruta de los camellos", 34,
              room35::kDescRutaDeLosCamellos, room35::kCrossRutaDeLosCamellos),
      Door(35, 2, "Puerta", 36, kClosed, room35::kDescPuerta, room35::kCrossPuerta),
      Thing(35, 3, "Rosario", 1, room35::kDescRosario),
      Trader(35, 4, "Obispo", "Silla",
             room35::kDescObispo, room35::kAdviceObispo, room35::kRequestObispo),

      // 36: the desert again.
      Thing(36, 1, "Inscripción", 1, room36::kDescInscripcion),
      Barred(36, 2, "Camino", 33, kOpen, "Talismán de Nieve",
             room36::kDescCamino, room36::kCrossCamino),
      Door(36, 3, "Puerta", 35, kClosed, room36::kDescPuerta, room36::kCrossPuerta),
      Passage(36, HiddenIn("Muralla"), "Avenida de las flores", 37,
              room36::kDescAvenidaDeLasFlores, room36::kCrossAvenidaDeLasFlores),
      Breakable(36, 4, "Muralla", "Piedra verde", room36::kDescMuralla),
      Thing(36, 5, "Escudo de Aquiles", 10, room36::kDescEscudoDeAquiles),

      // 37: a wide valley.
      Passage(37, 1, "Avenida de las flores", 36,
              room37::kDescAvenidaDeLasFlores, room37::kCrossAvenidaDeLasFlores),
      Passage(37, 2, "Montañas", 38, room37::kDescMontanas, room37::kCrossMontanas),
      Trader(37, 3, "Camello", "Botella de vino",
             room37::kDescCamello, room37::kAdviceCamello, room37::kRequestCamello),
      Thing(37, 4, "Bolsa de semillas", 2, room37::kDescBolsaDeSemillas),

      // 38: the summit of the Black Peak.
      Passage(38, 1, "Montañas", 37, room38::kDescMontanas, room38::kCrossMontanas),
      Protected(38, 2, "Precipicio", 40, kOpen, "Saltador",
                room38::kDescPrecipicio, room38::kCrossPrecipicio),
      Passage(38, 3, "Ladera", 42, room38::kDescLadera, room38::kCrossLadera),
      Door(38, 4, "Puerta de Madera", 39, kClosed,
           room38::kDescPuertaDeMadera, room38::kCrossPuertaDeMadera),

      // 39: a monk's hut.
      Door(39, 1, "Puerta de Madera", 38, kClosed,
           room39::kDescPuertaDeMadera, room39::kCrossPuertaDeMadera),
      Trader(39, 2, "Monje", "Rosario",
             room39::kDescMonje, room39::kAdviceMonje, room39::kRequestMonje),

      // 40: the abandoned city.
      Thing(40, 1, "Inscripción", 1, room40::kDescInscripcion),
      Passage(40, 2, "Túnel", 21, room40::kDescTunel, room40::kCrossTunel),
      Passage(40, 3, "Escalera", 37, room40::kDescEscalera, room40::kCrossEscalera),
      Door(40, 4, "Puerta de Hierro", 41, kClosed,
           room40::kDescPuertaDeHierro, room40::kCrossPuertaDeHierro),
      Trader(40, HiddenIn("Estatua de Cristal"), "Horante", "Muñeco diabólico",
             room40::kDescHorante, room40::kAdviceHorante, room40::kRequestHorante),
      Breakable(40, 5, "Estatua de Cristal", "Corta-Cristales", room40::kDescEstatuaDeCristal),

      // 41: the sage's hut.
      Door(41, 1, "Puerta de Hierro", 40, kClosed,
           room41::kDescPuertaDeHierro, room41::kCrossPuertaDeHierro),
      Trader(41, 2, "Sabio", "Esqueleto de Murciélago",
             room41::kDescSabio, room41::kAdviceSabio, room41::kRequestSabio),
      Thing(41, 3, "Cinta de Moebius", 1, room41::kDescCintaDeMoebius),
      Thing(41, 4, "Péndulo", 3, room41::kDescPendulo),

      // 42: a cultivated field.
      Passage(42, 1, "Ladera", 38, room42::kDescLadera, room42::kCrossLadera),
      Protected(42, 2, "Río", 43, kOpen, "Cuerda", room42::kDescRio, room42::kCrossRio),
      Thing(42, 3, "Tenazas", 2, room42::kDescTenazas),
      Trader(42, 4, "Labrador", "Bolsa de semillas",
             room42::kDescLabrador, room42::kAdviceLabrador, room42::kRequestLabrador),

      // 43: outside the crystal tower.
      Protected(43, 1, "Río", 42, kOpen, "Cuerda", room43::kDescRio, room43::kCrossRio),
      Breakable(43, 2, "Ebano", kNoThing, room43::kDescEbano),
      Door(43, 3, "Puerta de Hierro", 47, kClosed,
           room43::kDescPuertaDeHierro, room43::kCrossPuertaDeHierro),
      Passage(43, 4, "Escalera de Caracol", 44,
              room43::kDescEscaleraDeCaracol, room43::kCrossEscaleraDeCaracol),

      // 44: the top of the crystal tower.
      Passage(44, 1, "Escalera de Caracol", 43,
              room44::kDescEscaleraDeCaracol, room44::kCrossEscaleraDeCaracol),
      Thing(44, HiddenIn("Esfera"), "Tablilla de Madera", 2, room44::kDescTablillaDeMadera),
      Breakable(44, 2, "Esfera", "Marmidosa", room44::kDescEsfera),
      Riddle(44, 3, "Puerta de Cristal", 45, room44::kQuestionPuertaDeCristal, "Nelu Dovi",
             room44::kDescPuertaDeCristal, room44::kCrossPuertaDeCristal),

      // 45: the wizard's daughter's bedroom.
      Door(45, 1, "Puerta de Cristal", 44, kClosed,
           room45::kDescPuertaDeCristal, room45::kCrossPuertaDeCristal),
      Protected(45, HiddenIn("Carta"), "Puerta Secreta", 46, kOpen, "Lienzo",
                room45::kDescPuertaSecreta, room45::kCrossPuertaSecreta),
      Breakable(45, 2, "Carta", kAnyTool, room45::kDescCarta),
      Thing(45, 3, "Espejo", 1, room45::kDescEspejo),

      // 46: the secret bedroom.
      Door(46, 1, "Puerta Secreta", 45, kOpen,
           room46::kDescPuertaSecreta, room46::kCrossPuertaSecreta),
      Serpent(46, 2, "Hija del Hechicero", "Aguja",
              room46::kDescHijaDelHechicero, room46::kDeathHijaDelHechicero),

      // 47: the dungeons.
      Door(47, 1, "Puerta de Hierro", 43, kClosed,
           room47::kDescPuertaDeHierro, room47::kCrossPuertaDeHierro),
      Door(47, 2, "Reja", 48, Password("Tobal"), room47::kDescReja, room47::kCrossReja),
      Door(47, 3, "Puerta Gris", 49, kClosed, room47::kDescPuertaGris, room47::kCrossPuertaGris),
      Creature(47, 4, "Carcelero", "Marmidosa", room47::kDescCarcelero, room47::kDeathCarcelero),

      // 48: a cell.
      Door(48, 1, "Reja", 47, Password("Tobal"), room48::kDescReja, room48::kCrossReja),
      Trader(48, 2, "Encapuchado", "Receta",
             room48::kDescEncapuchado, room48::kAdviceEncapuchado, room48::kRequestEncapuchado),

      // 49: the antechamber of the test.
      Door(49, 1, "Puerta Gris", 47, kClosed, room49::kDescPuertaGris, room49::kCrossPuertaGris),
      Thing(49, 2, "Inscripción", 1, room49::kDescInscripcion),
      Thing(49, 3, "Arco", 5, room49::kDescArco),
      Protected(49, 4, "Túnel", 14, kOpen, "Arco", room49::kDescTunel, room49::kCrossTunel),
      Barred(49, 5, "Puerta Verde", 50, kOpen, "Anillo de oro",
             room49::kDescPuertaVerde, room49::kCrossPuertaVerde),

      // 50: the green hall.
      Barred(50, 1, "Puerta Verde", 49, kOpen, "Anillo de oro",
             room50::kDescPuertaVerde, room50::kCrossPuertaVerde),
      Barred(50, 2, "Puerta Azul", 51, kOpen, "Anillo de plata",
             room50::kDescPuertaAzul, room50::kCrossPuertaAzul),

      // 51: the blue hall.
      Barred(51, 1, "Puerta Azul", 50, kOpen, "Anillo de plata",
             room51::kDescPuertaAzul, room51::kCrossPuertaAzul),
      Barred(51, 2, "Puerta Blanca", 52, kOpen, "Anillo de bronce",
             room51::kDescPuertaBlanca, room51::kCrossPuertaBlanca),

      // 52: the white hall.
      Barred(52, 1, "Puerta Blanca", 51, kOpen, "Anillo de bronce",
             room52::kDescPuertaBlanca, room52::kCrossPuertaBlanca),
      Protected(52, 2, "Puerta triangular", 53, kOpen, "Cinta de Moebius",
                room52::kDescPuertaTriangular, room52::kCrossPuertaTriangular),

      // 53: the edge of Morvandia.
      Protected(53, 1, "Puerta triangular", 52, kOpen, "Cinta de Moebius",
                room53::kDescPuertaTriangular, room53::kCrossPuertaTriangular),
      Protected(53, 2, "Puente", 54, kOpen, "Grabado", room53::kDescPuente, room53::kCrossPuente),
      Breakable(53, 3, "Muralla", kNoThing, room53::kDescMuralla),
      Trader(53, 4, "Guardián", "Sombrero",
             room53::kDescGuardian, room53::kAdviceGuardian, room53::kRequestGuardian),

      // 54: the wizard's pyramid.
      Protected(54, 1, "Puente", 53, kOpen, "Grabado", room54::kDescPuente, room54::kCrossPuente),
      Riddle(54, HiddenIn("Columna de Hielo"), "Puerta de Roble", 55,
             room54::kQuestionPuertaDeRoble, "Ek",
             room54::kDescPuertaDeRoble, room54::kCrossPuertaDeRoble),
      Breakable(54, 2, "Columna de Hielo", "Antorcha", room54::kDescColumnaDeHielo),

      // 55: the wizard's rooms.
      Door(55, 1, "Puerta de Roble", 54, kClosed,
           room55::kDescPuertaDeRoble, room55::kCrossPuertaDeRoble),
      Trader(55, 2, "Hechicero", "Marmidosa",
             room55::kDescHechicero, room55::kAdviceHechicero, room55::kRequestHechicero),
  };
  // A wrong place stops the build instead of misnumbering a room during play. After putting a
  // visible row in the middle of a room, raise the places of the visible rows after it: a new
  // second row in room 6 would move "Daga" from 2 to 3, "Botella de vino" to 4 and "Hacha" to 5. A
  // hidden row needs no renumbering. The assertion covers places only, not destinations or the
  // names that rows use for each other.
  static_assert(PlacesFollowTheRows(kRows), "a place is not the next one of its room");
  // The array converts to a span over the same storage, so repeated calls give views of the same
  // rows.
  return kRows;
}

}  // namespace content
