// SPDX-License-Identifier: GPL-2.0-or-later
// The player's actions on things: looking, taking, dropping, weighing.
#include "console/screen_window.h"
#include "world/character.h"
#include "world/world_messages.h"

namespace world {

using enum WorldMessage;

// Lets the player look at, take, drop and weigh things, moving ownership between the current room
// and the belongings. Names are looked up in the language of the command line, except for the
// scales, which go by their Spanish name. Taking and dropping append to the receiving list, so a
// thing that is picked up and put down again moves to the end of the room's listing.
void Character::LookAround() {
  if (Dead()) return;
  if (console::Window != nullptr && EffectsEnabled) {
    console::Window->Wipe();
    console::Window->StartParagraph();
  }
  Say(Message(WhereYouAre, {current_room_->Name()}));
  Say(platform::Cp437Text::FromCp437(current_room_->Description()));
  Say(Message(YouSee));
  current_room_->ListContents();
}

void Character::Examine(const std::string& name) {
  if (Dead()) return;
  if (name.empty()) {
    Say(Message(SeeWhat));
    return;
  }
  // What lies in the room comes before what is carried.
  const Thing* found = current_room_->Find(name);
  if (found == nullptr) found = belongings_.Find(name);
  if (found != nullptr) {
    Say(platform::Cp437Text::FromCp437(found->Describe()));
  } else {
    Say(Message(NotInPlaceNorCarried, {name}));
  }
}

void Character::ShowBelongings() {
  if (Dead()) return;
  if (belongings_.IsEmpty()) {
    Say(Message(NothingCarried));
    return;
  }
  Say(Message(BelongingsHeading));
  belongings_.ListContents();
}

void Character::Take(const std::string& name) {
  if (Dead()) return;
  const Thing* found = current_room_->Find(name);
  if (found == nullptr) {
    Say(name.empty() ? Message(Incomplete) : Message(NotInPlace, {name}));
    return;
  }
  // With 38 bags carried, a thing of 2 makes 40 and passes, while one of 3 makes 41 and is refused
  // as TooMuchWeight. A thing over the limit by itself fails even with empty hands and gets
  // TooHeavy instead.
  if (found->Weight() + belongings_.TotalWeight() > kCarryLimit) {
    Say(Message(found->Weight() > kCarryLimit ? TooHeavy : TooMuchWeight));
    return;
  }
  // TakeOut searches by name again and reaches the entry just weighed, since nothing has changed
  // in between.
  belongings_.Append(current_room_->TakeOut(name));
  Say(Message(Done));
}

void Character::Drop(const std::string& name) {
  if (Dead()) return;
  // Tested first because TakeOut returns null when nothing matches, and a null entry in the room
  // would be dereferenced by the next search.
  if (belongings_.Find(name) != nullptr) {
    current_room_->Append(belongings_.TakeOut(name));
    Say(Message(Done));
  } else {
    Say(name.empty() ? Message(Incomplete) : Message(NotCarried, {name}));
  }
}

// Takes the entry at index 0 each time, because Remove shifts the rest down.
void Character::DropAll() {
  if (belongings_.IsEmpty()) {
    Say(Message(NothingCarried));
    return;
  }
  // The things reach the room in the order in which they were carried.
  while (!belongings_.IsEmpty()) current_room_->Append(belongings_.Remove(belongings_.At(0)));
  Say(Message(AllDropped));
}

void Character::Weigh(const std::string& name) {
  // The scales are known by the name the world gives them, in Spanish.
  constexpr console::Language kWorldNames = console::Language::Spanish;
  if (belongings_.FindIn(kWorldNames, "Balanza") == nullptr) {
    Say(Message(NoScales));
    return;
  }
  // A carried thing is preferred to one in the room, the reverse of the order in Examine.
  const Thing* found = belongings_.Find(name);
  if (found == nullptr) found = current_room_->Find(name);
  if (found == nullptr) {
    Say(name.empty() ? Message(Incomplete) : Message(NothingToWeigh, {name}));
    return;
  }
  // The exact test turns away doors, beings and other special kinds, and the weight test a plain
  // thing too heavy to lift.
  if (found->ExactKind() != Kind::Thing || found->Weight() > kCarryLimit) {
    Say(Message(CannotWeigh));
    return;
  }
  // Comparing the Spanish name recognises the scales even when the line named them in English.
  // SameText ignores case, so the capitals here match "Balanza".
  if (SameText(found->NameIn(kWorldNames), "BALANZA")) {
    Say(Message(ScalesOnThemselves));
    return;
  }
  const int weight = found->Weight();
  Say(weight == 1 ? Message(WeighedOneBag) : Message(WeighedBags, {std::to_string(weight)}));
}

}  // namespace world
