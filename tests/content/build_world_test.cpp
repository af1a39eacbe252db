// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/build_world.h"
#include "content/room_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "world/breakable.h"
#include "world_session.h"

namespace {

using world::Kind;

// The freshly built world is walked room by room and compared with three tables: how many objects
// of each kind exist, what each room lists, and what each breakable hides. A room's list leaves
// out hidden objects, so the tests reach those through the breakable that holds them. Rooms are
// numbered from 1 while positions in a room and in the tables start at 0. The tests read the world
// without playing a move, so they see its starting state.
class BuildWorldTest : public WorldSession {};

TEST_F(BuildWorldTest, TheWorldHoldsEachClassAsCountedAndWhatBreakablesHide) {
  // The count includes the hidden ones: of 34 passages, 4 are hidden and 30 stand in a room's
  // list.
  struct Census {
    int count;
    int hidden;
  };
  // The counts add up to the 201 objects checked at the end, and the hidden ones to 10. That
  // leaves 191 objects listed in rooms. Adding an object to the world means changing its kind
  // here, the total, and the listing or hiding table below.
  const std::map<Kind, Census> expected = {
      {Kind::Door, {50, 0}},      {Kind::Passage, {34, 4}},   {Kind::ProtectedDoor, {17, 1}},
      {Kind::BarredDoor, {9, 0}}, {Kind::RiddleDoor, {3, 1}}, {Kind::Thing, {53, 2}},
      {Kind::Trader, {18, 2}},    {Kind::Breakable, {12, 0}}, {Kind::Creature, {4, 0}},
      {Kind::Serpent, {1, 0}},
  };
  std::map<Kind, Census> counted;
  int objects = 0;
  for (int room = 1; room <= content::kRoomCount; ++room) {
    for (int i = 0; i < RoomNo(room).Count(); ++i) {
      const world::Thing& object = *RoomNo(room).At(i);
      // A kind met for the first time gets a zeroed entry from the map, so no setup is needed.
      ++counted[object.ExactKind()].count;
      ++objects;
      // The kind must be checked before the cast below, which does no check of its own and is
      // valid for a Breakable alone.
      if (object.ExactKind() != Kind::Breakable) continue;
      const world::Thing* hidden = static_cast<const world::Breakable&>(object).HiddenThing();
      if (hidden == nullptr) continue;
      // The hidden object is missing from the room's list, so it is counted here by hand, under
      // its own kind and not under Breakable. The walk goes one level deep: a breakable hidden in
      // another would be counted, but its own content would not.
      ++counted[hidden->ExactKind()].count;
      ++counted[hidden->ExactKind()].hidden;
      ++objects;
    }
  }
  // Sizes are compared before the loop because looking up a missing kind in the loop would insert
  // it. A kind that is in the world but not in the table shows up here, as the loop visits the
  // expected kinds alone.
  EXPECT_EQ(counted.size(), expected.size());
  for (const auto& [kind, census] : expected) {
    // The kind is printed as its number, which tells which row of the table failed.
    EXPECT_EQ(counted[kind].count, census.count) << static_cast<int>(kind);
    EXPECT_EQ(counted[kind].hidden, census.hidden) << static_cast<int>(kind);
  }
  EXPECT_EQ(objects, 201);
  EXPECT_EQ(game.Count(), content::kRoomCount);
}

// What each room lists when the game starts, in order; hidden objects are
// not there yet.
const std::vector<std::vector<std::string>> kStartListings = {
    /* 1 */ {"Puerta"},
    /* 2 */
    {"Puerta", "Puerta de espinos", "Puerta de metal", "Puerta Negra", "Puerta Azul", "Puerta de oro",
     "Grifo"},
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
    /* 40 */ {"Inscripción", "Túnel", "Escalera", "Puerta de Hierro", "Estatua de Cristal"},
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

TEST_F(BuildWorldTest, EachRoomListsItsObjectsInOrder) {
  // A table of another length would be indexed past its end below, so the test stops here. Room 55
  // reads entry 54.
  ASSERT_EQ(kStartListings.size(), static_cast<size_t>(content::kRoomCount));
  for (int room = 1; room <= content::kRoomCount; ++room) {
    // The whole list is compared, so a changed order fails just as a missing name does. Room 30
    // has to list nothing.
    EXPECT_EQ(Names(room), kStartListings[static_cast<size_t>(room - 1)]) << "room " << room;
  }
}

TEST_F(BuildWorldTest, EachBreakableHidesItsObject) {
  struct Hiding {
    int room;
    std::string breakable;
    std::string hidden;  // empty: nothing
  };
  // Rows follow the order of the walk: by room, then by place in the room's list. In room 12 the
  // "Arbol de marfil" therefore comes before the "Muralla". Ten of the twelve rows hide something,
  // which agrees with the hidden objects in the census.
  const std::vector<Hiding> expected = {
      {5, "Ventana", "Pasadizo"},
      {12, "Arbol de marfil", "Maza"},
      {12, "Muralla", "Avenida de hierro"},
      {14, "Huevo", "Dinosaurio"},
      {31, "Reja", "Escalera"},
      {36, "Muralla", "Avenida de las flores"},
      {40, "Estatua de Cristal", "Horante"},
      {43, "Ebano", ""},
      {44, "Esfera", "Tablilla de Madera"},
      {45, "Carta", "Puerta Secreta"},
      {53, "Muralla", ""},
      {54, "Columna de Hielo", "Puerta de Roble"},
  };
  std::vector<Hiding> found;
  for (int room = 1; room <= content::kRoomCount; ++room) {
    for (int i = 0; i < RoomNo(room).Count(); ++i) {
      const world::Thing& object = *RoomNo(room).At(i);
      if (object.ExactKind() != Kind::Breakable) continue;
      const world::Thing* hidden = static_cast<const world::Breakable&>(object).HiddenThing();
      // Names are kept in code page 437 by the world and turned into UTF-8 here to match the
      // table.
      found.push_back({room, platform::Utf8FromCp437(object.Name()),
                       hidden == nullptr ? "" : platform::Utf8FromCp437(hidden->Name())});
    }
  }
  // The comparison goes by position, so lists of different length must stop the test before the
  // loop reads past the shorter one.
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].room, expected[i].room);
    EXPECT_EQ(found[i].breakable, expected[i].breakable);
    EXPECT_EQ(found[i].hidden, expected[i].hidden) << expected[i].breakable;
  }
}

}  // namespace
