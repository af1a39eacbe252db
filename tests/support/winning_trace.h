// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <string>

namespace testing_support {

// A whole game of Morvandia from the first room to the way out, as a player
// types it (UTF-8). The game is won at the turn after the last line.
inline constexpr std::array kWinningTrace = {
    // The house: the green stone from the trunk, the axe from the
    // woodcutter's room.
    "abrir puerta",
    "atravesar puerta",
    "abrir puerta azul respondiendo Nelu",
    "atravesar puerta azul",
    "atravesar agujero",
    "abrir puerta del baúl diciendo GLUP",
    "atravesar puerta del baúl",
    "tomar piedra verde",
    "atravesar puerta del baúl",
    "atravesar agujero",
    "atravesar puerta azul",
    "abrir puerta de espinos",
    "atravesar puerta de espinos",
    "tomar hacha",
    "atravesar puerta de espinos",
    "abrir puerta de oro",
    "atravesar puerta de oro",
    "atravesar escalera de caracol",
    // The black river: the boat to the foggy bank, the mace through the wall.
    "atravesar río negro",
    "romper árbol de marfil con hacha",
    "dejar hacha",
    "dejar piedra verde",
    "atravesar río negro",
    "tomar bote",
    "atravesar río negro",
    "dejar bote",
    "tomar maza",
    "romper muralla con maza",
    "dejar maza",
    "tomar piedra verde",
    "atravesar avenida de hierro",
    // The gardens: the rose, the needle, the jumper.
    "abrir puerta amarilla diciendo Ferandu Olvesk",
    "atravesar puerta amarilla",
    "tomar rosa diamante",
    "atravesar puerta amarilla",
    "abrir puerta de tela",
    "atravesar puerta de tela",
    "tomar aguja",
    "atravesar puerta de tela",
    "abrir puerta roja",
    "atravesar puerta roja",
    "abrir puerta blanca",
    "atravesar puerta blanca",
    "tomar saltador",
    "abrir puerta de piedra",
    "atravesar puerta de piedra",
    // Beyond the ruins: the canvas and the rope.
    "abrir puerta de hierro",
    "atravesar puerta de hierro",
    "abrir puerta gris",
    "atravesar puerta gris",
    "abrir puerta azul",
    "atravesar puerta azul",
    "tomar lienzo",
    "atravesar puerta azul",
    "abrir puerta verde",
    "atravesar puerta verde",
    "tomar cuerda",
    "atravesar puerta verde",
    "atravesar puerta gris",
    "atravesar puerta de hierro",
    // The desert: the wall of the flowers broken, the shield taken.
    "atravesar desierto",
    "atravesar ruta de los camellos",
    "abrir puerta",
    "atravesar puerta",
    "romper muralla con piedra verde",
    "dejar piedra verde",
    "tomar escudo de aquiles",
    "atravesar puerta",
    "atravesar ruta de los camellos",
    "atravesar desierto",
    // Down the falls: the rose left on the lake floor.
    "atravesar escalera",
    "atravesar túnel",
    "atravesar pasadizo",
    "atravesar catarata",
    "dejar rosa diamante",
    "atravesar sendero dorado",
    "atravesar camino",
    // Over the precipice: the shield left in the abandoned city.
    "atravesar avenida de las flores",
    "atravesar montañas",
    "atravesar precipicio",
    "dejar escudo de aquiles",
    "abrir puerta de hierro",
    "atravesar puerta de hierro",
    "tomar péndulo",
    "tomar cinta de moebius",
    "atravesar puerta de hierro",
    "atravesar escalera",
    "atravesar montañas",
    // The crystal tower: the strip at its foot, the daughter killed.
    "atravesar ladera",
    "atravesar río",
    "dejar cinta de moebius",
    "atravesar escalera de caracol",
    "abrir puerta de cristal respondiendo Nelu Dovi",
    "atravesar puerta de cristal",
    "romper carta",
    "atravesar puerta secreta",
    "matar hija del hechicero con aguja",
    "atravesar puerta secreta",
    "tomar espejo",
    "atravesar puerta de cristal",
    "atravesar escalera de caracol",
    "atravesar río",
    // Back to the house with the torch, the monster killed on the way.
    "atravesar ladera",
    "atravesar montañas",
    "atravesar avenida de las flores",
    "atravesar puerta",
    "atravesar ruta de los camellos",
    "atravesar desierto",
    "atravesar escalera",
    "tomar antorcha",
    "atravesar escalera",
    "atravesar puerta de piedra",
    "atravesar puerta blanca",
    "atravesar puerta roja",
    "atravesar avenida de hierro",
    "atravesar río negro",
    "atravesar escalera de caracol",
    "matar monstruo",
    "atravesar escalera de caracol",
    "atravesar puerta de oro",
    // The last marks: the torch, the pendulum, the mirror.
    "atravesar puerta",
    "dejar antorcha",
    "atravesar puerta",
    "abrir puerta negra",
    "atravesar puerta negra",
    "dejar péndulo",
    "atravesar puerta negra",
    "atravesar puerta azul",
    "dejar espejo",
};

// A trace's lines as the plain host reads them typed: each ends in a line
// feed.
template <typename Trace>
std::string TypedLines(const Trace& trace) {
  std::string typed;
  for (const char* line : trace) typed += std::string(line) + "\n";
  return typed;
}

}  // namespace testing_support
