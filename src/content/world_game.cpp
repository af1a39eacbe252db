// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/world_game.h"

#include <array>
#include <memory>

#include "content/build_world.h"
#include "content/content_texts.h"
#include "content/english_names.h"
#include "content/world_texts.h"
#include "content/world_texts_english.h"
#include "platform/cp437.h"

namespace content {
namespace {

constexpr int kKitchen = 7;
constexpr int kMonsterDungeon = 9;
constexpr int kSecretBedroom = 46;
constexpr int kWizardRooms = 55;

constexpr uint8_t kChaliceWeight = 3;

// The seven marks that open the stronghold, each in its room, in the order
// they are looked for.
struct Mark {
  int room;
  std::string_view thing;
};
constexpr std::array<Mark, 7> kMarks = {{
    {31, "Rosa diamante"},      // the lake floor
    {12, "Bote"},               // the foggy bank
    {1, "Antorcha"},            // the guest room
    {43, "Cinta de Moebius"},   // the foot of the tower
    {40, "Escudo de Aquiles"},  // the abandoned city
    {4, "Espejo"},              // the daughter's room
    {3, "Péndulo"},             // the smoking room
}};

}  // namespace

world::Room& WorldGame::RoomNumbered(int number) const { return static_cast<world::Room&>(*At(number - 1)); }

bool WorldGame::Holds(int room, std::string_view name) const {
  return RoomNumbered(room).FindIn(console::Language::Spanish, platform::Cp437FromUtf8(name)) != nullptr;
}

bool WorldGame::MakeFreshWorld() {
  DestroyAll();
  Player()->StartAgain();
  wizard_vanished_ = false;
  chalice_appeared_ = false;
  AssembleWorld(*this, MakeRooms());
  EnterFirstRoom();
  return true;
}

bool WorldGame::Won() {
  // Killing the wizard only wounds him: he vanishes, and a voice mocks.
  if (!wizard_vanished_ && !Holds(kWizardRooms, "Hechicero")) {
    Say(Text(ContentText::WizardWounded));
    Say(Text(ContentText::VoiceMocks));
    wizard_vanished_ = true;
  }
  // Where the daughter died, the second half of the manuscript appears.
  if (!chalice_appeared_ && !Holds(kSecretBedroom, "Hija del Hechicero")) {
    Say(Text(ContentText::ObjectAppeared));
    RoomNumbered(kSecretBedroom)
        .Append(std::make_unique<world::Thing>(
            world::Names(platform::Cp437FromUtf8("Cáliz"), platform::Cp437FromUtf8(english::Name("Cáliz"))),
            platform::Cp437FromUtf8(console::Edition() == console::Language::English
                                        ? world_texts_english::room46::kDescCaliz
                                        : world_texts::room46::kDescCaliz),
            kChaliceWeight));
    chalice_appeared_ = true;
  }
  // The handkerchief left lying in the kitchen is the player's end.
  if (Holds(kKitchen, "Pañuelo")) Player()->Attacked("");

  for (const Mark& mark : kMarks) {
    if (!Holds(mark.room, mark.thing)) return false;
  }
  return !Holds(kSecretBedroom, "Hija del Hechicero") && !Holds(kMonsterDungeon, "Monstruo");
}

}  // namespace content
