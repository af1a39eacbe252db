// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/room_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game_text.h"

namespace content {
namespace {

using testing_support::GameBytes;

// The room catalogue is compared entry by entry with a table of names and description lengths, and
// the three test halls are compared with each other. Names are checked letter by letter, while a
// description is pinned by its length, so a rewording of equal length passes the table. The table
// is in room order, with room 1 at index 0.
struct ExpectedRoom {
  std::string_view name;
  std::size_t description_length;  // in code page 437 bytes
};

// More rows than kRoomCount would not compile. With fewer, the remaining entries would be filled
// with an empty name and length 0, and the mismatch would show in the test.
constexpr std::array<ExpectedRoom, kRoomCount> kExpected = {{
    {"una habitación para huéspedes", 186},
    {"el pasillo", 172},
    {"el Salón de Fumar", 137},
    {"el cuarto de la hija del Hechicero", 167},
    {"la casa de muñecas", 108},
    {"el cuarto del Leñador", 112},
    {"la Cocina", 244},
    {"las Terrazas", 141},
    {"el calabozo del Monstruo", 141},
    {"el interior del baúl", 152},
    {"una orilla del Río Negro", 102},
    {"una orillas del Río Negro", 60},
    {"los Jardines del Hechicero", 157},
    {"el Comedor", 94},
    {"la Sastrería", 67},
    {"el cuarto del jardinero", 121},
    {"la habitación de los tesoros", 168},
    {"el salón de las velas", 82},
    {"el cuarto del Inmortal", 172},
    {"el cuarto de juguetes", 92},
    {"las Ruinas", 212},
    {"el Salón de Recepciones", 165},
    {"el cuarto de un pintor", 63},
    {"el Patio Interior", 133},
    {"las habitaciones del Juglar", 115},
    {"la alcoba del Ogro", 176},
    {"los Subterráneos", 103},
    {"las Catacumbas", 216},
    {"el punto donde comienzan unas enormes cataratas", 147},
    {"los bajos de las cataratas", 140},
    {"fondo del Lago", 255},
    {"la Cueva de Cristal", 122},
    {"la orilla del Lago", 65},
    {"un Oasis", 106},
    {"la Catedral", 244},
    {"el Desierto otra vez", 116},
    {"un extenso valle", 205},
    {"la cima del Pico Negro", 143},
    {"la choza de un monje", 121},
    {"la Ciudad Abandonada", 247},
    {"la choza del Sabio", 183},
    {"un campo cultivado", 150},
    {"el exterior de la Torre de Cristal", 74},
    {"la punta de la Torre de Cristal", 111},
    {"la alcoba de la hija del Hechicero", 136},
    {"la Alcoba Secreta", 111},
    {"los Calabozos", 91},
    {"una celda", 166},
    {"la Antesala de la Prueba", 107},
    {"el Salón Verde", 118},
    {"el Salón Azul", 118},
    {"el Salón Blanco", 145},
    {"los límites de la Morvandia", 246},
    {"la Pirámide del Hechicero", 182},
    {"las Habitaciones del Hechicero", 172},
}};

TEST(RoomCatalogue, EveryEntryHasItsNameAndItsLength) {
  for (int number = 1; number <= kRoomCount; ++number) {
    SCOPED_TRACE("room " + std::to_string(number));
    const RoomEntry& entry = RoomCatalogue(number);
    const ExpectedRoom& expected = kExpected[number - 1];
    // Both names are UTF-8, so they are compared before any conversion; the limit of 80 below
    // counts code page 437 bytes.
    EXPECT_EQ(entry.name, expected.name);
    const std::optional<std::string> name = GameBytes(entry.name);
    ASSERT_TRUE(name.has_value()) << "name outside code page 437";
    EXPECT_LE(name->size(), 80u);
    const std::optional<std::string> description = GameBytes(entry.description);
    ASSERT_TRUE(description.has_value()) << "description outside code page 437";
    EXPECT_EQ(description->size(), expected.description_length);
    EXPECT_TRUE(std::none_of(description->begin(), description->end(), [](char byte) {
      // Without the cast, accented letters would fail where char is signed: "ó" is 0xA2, which
      // reads as -94 and so lies below 0x20.
      return static_cast<unsigned char>(byte) < 0x20;
    })) << "a description is one paragraph without control characters";
  }
}

TEST(RoomCatalogue, TheLastTestHallAddsOneSentenceToTheOthers) {
  const std::string_view hall = RoomCatalogue(50).description;
  EXPECT_EQ(RoomCatalogue(51).description, hall);
  const std::string_view last = RoomCatalogue(52).description;
  // The test must stop if this fails: substr throws when the start lies beyond the end of a
  // shorter text.
  ASSERT_TRUE(last.starts_with(hall));
  const std::string_view added = last.substr(hall.size());
  EXPECT_TRUE(added.starts_with(' '));
  EXPECT_TRUE(added.ends_with('.'));
  // One full stop in all, and that at the end, makes the addition a single sentence. By the table
  // it is 145 - 118 = 27 bytes long, with the blank that separates it from the shared text.
  EXPECT_EQ(std::count(added.begin(), added.end(), '.'), 1);
}

}  // namespace
}  // namespace content
