#include "content/world_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <vector>

#include "content/room_catalogue.h"

namespace content {
namespace {

bool IsConnection(ObjectClass kind) {
  return kind == ObjectClass::Door || kind == ObjectClass::Passage ||
         kind == ObjectClass::ProtectedDoor || kind == ObjectClass::BarredDoor ||
         kind == ObjectClass::RiddleDoor;
}

TEST(WorldTablesTest, TheCensusCountsEachClassAndWhatBreakablesHide) {
  struct Census {
    int count;
    int hidden;
  };
  const std::map<ObjectClass, Census> expected = {
      {ObjectClass::Door, {50, 0}},          {ObjectClass::Passage, {34, 4}},
      {ObjectClass::ProtectedDoor, {17, 1}}, {ObjectClass::BarredDoor, {9, 0}},
      {ObjectClass::RiddleDoor, {3, 1}},     {ObjectClass::Thing, {53, 2}},
      {ObjectClass::Trader, {18, 2}},        {ObjectClass::Breakable, {12, 0}},
      {ObjectClass::Creature, {4, 0}},       {ObjectClass::Serpent, {1, 0}},
  };
  std::map<ObjectClass, Census> counted;
  int connections = 0;
  for (const WorldRow& row : WorldRows()) {
    ++counted[row.kind].count;
    if (row.place.Hidden()) ++counted[row.kind].hidden;
    if (IsConnection(row.kind)) ++connections;
  }
  for (const auto& [kind, census] : expected) {
    EXPECT_EQ(counted[kind].count, census.count) << static_cast<int>(kind);
    EXPECT_EQ(counted[kind].hidden, census.hidden) << static_cast<int>(kind);
  }
  EXPECT_EQ(WorldRows().size(), 201u);
  EXPECT_EQ(connections, 113);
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

// What each room lists when the game starts, in order; hidden objects are
// not there yet.
const std::vector<std::vector<std::string_view>> kStartListings = {
    /* 1 */ {"Puerta"},
    /* 2 */
    {"Puerta", "Puerta de espinos", "Puerta de metal", "Puerta Negra", "Puerta Azul",
     "Puerta de oro", "Grifo"},
    /* 3 */ {"Puerta Negra", "Balanza", "Inscripción"},
    /* 4 */ {"Puerta Azul", "Pañuelo", "Carta", "Agujero"},
    /* 5 */ {"Agujero", "Ventana", "Puerta del baúl"},
    /* 6 */ {"Puerta de espinos", "Daga", "Botella de vino", "Hacha"},
    /* 7 */ {"Puerta de metal", "Receta", "Muslo de carnero", "Pescado"},
    /* 8 */ {"Puerta de oro", "Escalera de caracol", "Reloj de arena", "Silla"},
    /* 9 */ {"Escalera de caracol", "Inscripción", "Monstruo"},
    /* 10 */ {"Puerta del baúl", "Inscripción", "Piedra verde", "Gato"},
    /* 11 */ {"Escalera de caracol", "Caronte", "Bote", "Río Negro"},
    /* 12 */ {"Río Negro", "Arbol de marfil", "Muralla"},
    /* 13 */
    {"Avenida de hierro", "Puerta de madera", "Puerta amarilla", "Puerta de tela", "Puerta verde",
     "Puerta roja", "Piedra", "Jardinero"},
    /* 14 */ {"Puerta de Madera", "Túnel", "Huevo"},
    /* 15 */ {"Puerta de Tela", "Muñeco diabólico", "Aguja"},
    /* 16 */ {"Puerta verde", "Corta-cristales", "Sombrero"},
    /* 17 */ {"Puerta amarilla", "Rosa diamante", "Anillo de oro", "Arpa", "Bolsa"},
    /* 18 */ {"Puerta roja", "Puerta blanca", "Escalera", "Dragon"},
    /* 19 */ {"Escalera", "Inscripción", "Inmortal"},
    /* 20 */ {"Puerta blanca", "Puerta de piedra", "Saltador", "Sonajero", "Talismán de Nieve"},
    /* 21 */ {"Puerta de piedra", "Puerta de hierro", "Escalera", "Desierto"},
    /* 22 */ {"Puerta de hierro", "Puerta gris", "Anillo de bronce"},
    /* 23 */ {"Puerta azul", "Lienzo", "Grabado"},
    /* 24 */ {"Puerta gris", "Puerta azul", "Puerta verde", "Puerta negra"},
    /* 25 */ {"Puerta verde", "Escalera", "Cuerda", "Juglar"},
    /* 26 */ {"Puerta negra", "Inscripción", "Ogro"},
    /* 27 */ {"Escalera", "Túnel", "Antorcha"},
    /* 28 */ {"Túnel", "Escalera", "Pasadizo", "Esqueleto de Murciélago"},
    /* 29 */ {"Pasadizo", "Anillo de plata", "Catarata"},
    /* 30 */ {},
    /* 31 */ {"Grieta", "Reja", "Sendero dorado", "Inscripción", "Doncella del Lago"},
    /* 32 */ {"Grieta", "Marmidosa"},
    /* 33 */ {"Sendero dorado", "Camino"},
    /* 34 */ {"Desierto", "Ruta de los camellos", "Cubo de agua", "Pordiosero"},
    /* 35 */ {"Ruta de los camellos", "Puerta", "Rosario", "Obispo"},
    /* 36 */ {"Inscripción", "Camino", "Puerta", "Muralla", "Escudo de Aquiles"},
    /* 37 */ {"Avenida de las flores", "Montañas", "Camello", "Bolsa de semillas"},
    /* 38 */ {"Montañas", "Precipicio", "Ladera", "Puerta de Madera"},
    /* 39 */ {"Puerta de Madera", "Monje"},
    /* 40 */
    {"Inscripción", "Túnel", "Escalera", "Puerta de Hierro", "Estatua de Cristal"},
    /* 41 */ {"Puerta de Hierro", "Sabio", "Cinta de Moebius", "Péndulo"},
    /* 42 */ {"Ladera", "Río", "Tenazas", "Labrador"},
    /* 43 */ {"Río", "Ebano", "Puerta de Hierro", "Escalera de Caracol"},
    /* 44 */ {"Escalera de Caracol", "Esfera", "Puerta de Cristal"},
    /* 45 */ {"Puerta de Cristal", "Carta", "Espejo"},
    /* 46 */ {"Puerta Secreta", "Hija del Hechicero"},
    /* 47 */ {"Puerta de Hierro", "Reja", "Puerta Gris", "Carcelero"},
    /* 48 */ {"Reja", "Encapuchado"},
    /* 49 */ {"Puerta Gris", "Inscripción", "Arco", "Túnel", "Puerta Verde"},
    /* 50 */ {"Puerta Verde", "Puerta Azul"},
    /* 51 */ {"Puerta Azul", "Puerta Blanca"},
    /* 52 */ {"Puerta Blanca", "Puerta triangular"},
    /* 53 */ {"Puerta triangular", "Puente", "Muralla", "Guardián"},
    /* 54 */ {"Puente", "Columna de Hielo"},
    /* 55 */ {"Puerta de Roble", "Hechicero"},
};

TEST(WorldTablesTest, EachRoomListsItsObjectsInOrder) {
  std::vector<std::vector<std::string_view>> listings(kRoomCount);
  for (const WorldRow& row : WorldRows()) {
    if (!row.place.Hidden()) listings[static_cast<size_t>(row.room - 1)].push_back(row.name);
  }
  ASSERT_EQ(kStartListings.size(), listings.size());
  for (size_t i = 0; i < listings.size(); ++i) {
    EXPECT_EQ(listings[i], kStartListings[i]) << "room " << i + 1;
  }
}

}  // namespace
}  // namespace content
