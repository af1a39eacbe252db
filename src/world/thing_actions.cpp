// SPDX-License-Identifier: GPL-2.0-or-later
// The player's actions on things: looking, taking, dropping, weighing.
#include "console/screen_window.h"
#include "world/action_texts.h"
#include "world/character.h"

namespace world {

using namespace action_texts;

void Character::LookAround() {
  if (Dead()) return;
  if (console::Window != nullptr && EffectsEnabled) {
    console::Window->Wipe();
    console::Window->StartParagraph();
  }
  Say(Clip("Usted se encuentra en " + current_room_->Name() + "."));
  Say(current_room_->Description());
  Say("Usted ve:");
  current_room_->ListContents();
}

void Character::Examine(const std::string& name) {
  if (Dead()) return;
  if (name.empty()) {
    Say("¿Ver qué?"_cp437);
    return;
  }
  // What lies in the room comes before what is carried.
  const Thing* found = current_room_->Find(name);
  if (found == nullptr) found = belongings_.Find(name);
  if (found != nullptr) {
    Say(found->Describe());
  } else {
    Say(Clip(NotInPlace(name) + " Entre sus pertenencias tampoco."));
  }
}

void Character::ShowBelongings() {
  if (Dead()) return;
  if (belongings_.IsEmpty()) {
    Say(NothingCarried());
    return;
  }
  Say("Sus pertenecias son:");
  belongings_.ListContents();
}

void Character::Take(const std::string& name) {
  if (Dead()) return;
  const Thing* found = current_room_->Find(name);
  if (found == nullptr) {
    Say(name.empty() ? Incomplete() : NotInPlace(name));
    return;
  }
  if (found->Weight() + belongings_.TotalWeight() > kCarryLimit) {
    Say(found->Weight() > kCarryLimit ? "Usted no puede cargar con eso." : "Sería demasiado peso."_cp437);
    return;
  }
  belongings_.Append(current_room_->TakeOut(name));
  Say("Ok.");
}

void Character::Drop(const std::string& name) {
  if (Dead()) return;
  if (belongings_.Find(name) != nullptr) {
    current_room_->Append(belongings_.TakeOut(name));
    Say("Ok.");
  } else {
    Say(name.empty() ? Incomplete() : NotCarried(name));
  }
}

void Character::DropAll() {
  if (belongings_.IsEmpty()) {
    Say(NothingCarried());
    return;
  }
  // The things reach the room in the order in which they were carried.
  while (!belongings_.IsEmpty()) current_room_->Append(belongings_.Remove(belongings_.At(0)));
  Say("Usted deja todas sus pertencias en el suelo.");
}

void Character::Weigh(const std::string& name) {
  // The scales are known by the name the world gives them, in Spanish.
  constexpr console::Language kWorldNames = console::Language::Spanish;
  if (belongings_.FindIn(kWorldNames, "Balanza") == nullptr) {
    Say("Usted no trae la balanza.");
    return;
  }
  const Thing* found = belongings_.Find(name);
  if (found == nullptr) found = current_room_->Find(name);
  if (found == nullptr) {
    Say(name.empty() ? Incomplete()
                     : Clip("No hay \"" + name + "\" en este lugar. Ni en sus pertenencias tampoco."));
    return;
  }
  if (found->ExactKind() != Kind::Thing || found->Weight() > kCarryLimit) {
    Say("¡Se ha vuelto loco! ¿Cómo va a pesar eso?"_cp437);
    return;
  }
  if (SameText(found->NameIn(kWorldNames), "BALANZA")) {
    Say("Usted trata infructuosamente de colocar la balanza sobre ella misma.");
    return;
  }
  const int weight = found->Weight();
  Say("Usted coloca el objeto en el plato de la balanza.\rLa aguja indica " + std::to_string(weight) +
      (weight == 1 ? " bolsa." : " bolsas."));
}

}  // namespace world
