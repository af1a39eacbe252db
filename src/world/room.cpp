// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/room.h"

#include "platform/cp437.h"
#include "world/action_texts.h"
#include "world/breakable.h"
#include "world/doors.h"

namespace world {

using platform::literals::operator""_cp437;

namespace {

// The answer when the player named nothing, or named what is not here.
void SayNotHere(const Room& room, const std::string& name) {
  room.Say(name.empty() ? action_texts::Incomplete()
                        : Clip("No puede hacer eso. " + action_texts::NotInPlace(name)));
}

}  // namespace

void Room::ListContents() const {
  for (int i = 0; i < Count(); ++i) Say(At(i)->Name());
}

Thing* Room::FindIn(console::Language language, const std::string& name) const {
  return FirstMatch([&](const Thing& entry) { return NameMatches(entry.NameIn(language), name); });
}

std::unique_ptr<Thing> Room::TakeOut(const std::string& typed) {
  Thing* found = Find(typed);
  if (found == nullptr) return nullptr;
  return Remove(found);
}

void Room::OpenDoor(const std::string& name, const std::string& words) {
  Thing* found = Find(name);
  if (found == nullptr) {
    SayNotHere(*this, name);
    return;
  }
  if (!IsDoorKind(*found)) {
    Say("No puede hacer eso.");
    return;
  }
  auto& door = static_cast<Door&>(*found);
  if (door.IsOpen()) {
    Say("No es necesario.");
    return;
  }
  if (door.TryOpen(words)) {
    Room* destination = door.OpenDestination();
    if (destination != nullptr && destination->ExactKind() == Kind::Room) {
      // The way back is the door of the same name on the far side; only a
      // door kind can be a twin.
      Thing* twin = destination->Find(name);
      if (twin != nullptr && IsDoorKind(*twin)) {
        static_cast<Door&>(*twin).TryOpen(words);
      } else {
        Say("Tenga cuidado. Por aquí se puede entrar, pero no se puede salir."_cp437);
      }
    }
    Say("Ok.");
    return;
  }
  if (door.ExactKind() == Kind::RiddleDoor) return;  // it has asked its question
  Say("Usted trata de abrir, pero no puede lograrlo.");
  if (words.empty()) {
    Say("Necesita unas palabras mágicas."_cp437);
  } else {
    Say(Clip("\"" + words + "\" no es la contraseña."_cp437));
  }
}

void Room::BreakThing(const std::string& name, const std::string& tool) {
  Thing* found = Find(name);
  if (found == nullptr) {
    SayNotHere(*this, name);
    return;
  }
  if (found->ExactKind() != Kind::Breakable) {
    Say("Usted no puede romper eso.");
    return;
  }
  auto& breakable = static_cast<Breakable&>(*found);
  // One that hides nothing stays whole, so no empty entry is left behind.
  if (!breakable.CanBreakWith(tool) || breakable.HiddenThing() == nullptr) {
    Say("Usted trata, pero no lo consigue.");
    return;
  }
  InsertAt(IndexOf(found), breakable.TakeHidden());
  // The broken thing takes no further part in the game.
  RemoveAndDestroy(found);
  Say("CRASSSHHH!!!");
  Say("¡Usted ha descubierto algo!"_cp437);
}

}  // namespace world
