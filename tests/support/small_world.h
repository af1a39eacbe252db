// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "platform/cp437.h"
#include "world/being.h"
#include "world/breakable.h"
#include "world/doors.h"

namespace testing_support {

// Four rooms joined by every kind of door, with things to carry, beings of
// every kind and breakable things: small enough to know by heart, rich
// enough to reach every action. Room n is element n - 1.
//
//   1 el vestíbulo: Espejo(3) Balanza(2) Pañuelo(1) Espada(5) Martillo(4)
//     Yunque(40) Puerta->2 (no password) Verja->3 ("Abrete") Pasadizo->2
//     Mercader (wants "Rosa") Dragón (dies by "Espada") Cofre (breaks with
//     "Martillo", hides Rosa(2)) Jarrón (any tool, hides Grieta->4)
//     Urna (any tool, hides nothing) Ventana (closed, leads nowhere)
//   2 la sala: Puerta->1 Pasadizo->1 Aguja(1) Serpiente (dies by "Aguja")
//     Arco->4 (open, protected by "Pañuelo") Reja->4 (open, barred by
//     "Espada") Portón->3 (riddle, answer "Eco")
//   3 la torre: Verja->1 ("Abrete") Portón->2 (no password) Trampilla->4
//     (no way back)
//   4 el sótano: Escalera->1
inline std::vector<std::unique_ptr<world::Room>> MakeSmallWorld() {
  using namespace world;
  std::vector<std::unique_ptr<Room>> rooms;
  rooms.push_back(std::make_unique<Room>(platform::Cp437FromUtf8("el vestíbulo"),
                                         platform::Cp437FromUtf8("Un vestíbulo de piedra.")));
  rooms.push_back(std::make_unique<Room>("la sala", "Una sala alta."));
  rooms.push_back(std::make_unique<Room>("la torre", "Una torre redonda."));
  rooms.push_back(std::make_unique<Room>(platform::Cp437FromUtf8("el sótano"),
                                         platform::Cp437FromUtf8("Un sótano húmedo.")));
  Room& hall = *rooms[0];
  Room& chamber = *rooms[1];
  Room& tower = *rooms[2];
  Room& cellar = *rooms[3];
  auto thing = [](const char* name, uint8_t weight) {
    return std::make_unique<Thing>(platform::Cp437FromUtf8(name), "Es " + platform::Cp437FromUtf8(name) + ".",
                                   weight);
  };

  hall.Append(thing("Espejo", 3));
  hall.Append(thing("Balanza", 2));
  hall.Append(thing("Pañuelo", 1));
  hall.Append(thing("Espada", 5));
  hall.Append(thing("Martillo", 4));
  hall.Append(thing("Yunque", 40));
  hall.Append(std::make_unique<Door>("Puerta", "Una puerta de roble.", "", "Cruza la puerta.", &chamber));
  hall.Append(std::make_unique<Door>("Verja", "Una verja.", "Abrete", "Cruza la verja.", &tower));
  hall.Append(std::make_unique<Passage>("Pasadizo", "Un pasadizo.", "Baja por el pasadizo.", &chamber));
  hall.Append(std::make_unique<Trader>("Mercader", "Un mercader.", "Rosa", "Busque la torre.",
                                       platform::Cp437FromUtf8("Tráigame una rosa.")));
  hall.Append(std::make_unique<Creature>(platform::Cp437FromUtf8("Dragón"),
                                         platform::Cp437FromUtf8("Un dragón."),
                                         platform::Cp437FromUtf8("El dragón cae."), "Espada"));
  hall.Append(std::make_unique<Breakable>("Cofre", "Un cofre.", "Martillo", thing("Rosa", 2)));
  hall.Append(std::make_unique<Breakable>(
      platform::Cp437FromUtf8("Jarrón"), platform::Cp437FromUtf8("Un jarrón."), "",
      std::make_unique<Passage>("Grieta", "Una grieta.", "Se desliza por la grieta.", &cellar)));
  hall.Append(std::make_unique<Breakable>("Urna", platform::Cp437FromUtf8("Una urna vacía."), "", nullptr));
  hall.Append(std::make_unique<Door>("Ventana", "Una ventana.", "", "", nullptr));

  chamber.Append(std::make_unique<Door>("Puerta", "Una puerta de roble.", "",
                                        platform::Cp437FromUtf8("Vuelve al vestíbulo."), &hall));
  chamber.Append(std::make_unique<Passage>("Pasadizo", "Un pasadizo.", "Sube por el pasadizo.", &hall));
  chamber.Append(thing("Aguja", 1));
  chamber.Append(std::make_unique<Serpent>("Serpiente", "Una serpiente.", "La serpiente muere.", "Aguja"));
  chamber.Append(std::make_unique<ProtectedDoor>("Arco", "Un arco.", kOpenMarker, "Pasa bajo el arco.",
                                                 platform::Cp437FromUtf8("PAÑUELO"), &cellar));
  chamber.Append(
      std::make_unique<BarredDoor>("Reja", "Una reja.", kOpenMarker, "Pasa la reja.", "Espada", &cellar));
  chamber.Append(std::make_unique<RiddleDoor>(platform::Cp437FromUtf8("Portón"),
                                              platform::Cp437FromUtf8("Un portón."),
                                              platform::Cp437FromUtf8("¿Quién responde sin boca?"), "Eco",
                                              platform::Cp437FromUtf8("Cruza el portón."), &tower));

  tower.Append(std::make_unique<Door>("Verja", "Una verja.", "Abrete", "Sale por la verja.", &hall));
  tower.Append(std::make_unique<Door>(platform::Cp437FromUtf8("Portón"),
                                      platform::Cp437FromUtf8("Un portón."), "", "Vuelve a la sala.",
                                      &chamber));
  tower.Append(std::make_unique<Door>("Trampilla", "Una trampilla.", "",
                                      platform::Cp437FromUtf8("Cae al sótano."), &cellar));

  cellar.Append(std::make_unique<Passage>("Escalera", "Una escalera.", "Sube la escalera.", &hall));
  return rooms;
}

}  // namespace testing_support
