// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

#include "content/world_game.h"
#include "platform/cp437.h"
#include "world/being.h"
#include "world/breakable.h"
#include "world/character.h"
#include "world/doors.h"

// Everything a command can change, as text: every object of every room in
// order, by its Spanish name whatever the edition, with its kind, a being's life, a door's state and a
// breakable's hidden thing; the player's room, sight, life and belongings; the events.
inline void Picture(const world::Thing& thing, std::string& out) {
  out += platform::Utf8FromCp437(thing.NameIn(console::Language::Spanish)) + "/" +
         std::to_string(static_cast<int>(thing.ExactKind()));
  if (world::IsLivingBeing(thing) && static_cast<const world::Being&>(thing).Dead()) out += " dead";
  if (world::IsDoorKind(thing) && static_cast<const world::Door&>(thing).IsOpen()) out += " open";
  if (thing.ExactKind() == world::Kind::Breakable) {
    const world::Thing* hidden = static_cast<const world::Breakable&>(thing).HiddenThing();
    out += " hides " + (hidden ? platform::Utf8FromCp437(hidden->NameIn(console::Language::Spanish))
                               : std::string("nothing"));
  }
  out += " [";
  for (int i = 0; i < thing.Count(); ++i) Picture(*thing.At(i), out);
  out += "] ";
}

inline std::string Picture(const content::WorldGame& game, const world::Character& player) {
  std::string out;
  for (int i = 0; i < game.Count(); ++i) {
    Picture(*game.At(i), out);
    if (static_cast<const world::Room&>(*game.At(i)).Visited()) out += "seen ";
    out += "\n";
  }
  out += "player in " + std::to_string(game.IndexOf(player.CurrentRoom())) + ", seen " +
         std::to_string(player.RoomsVisited()) + (player.Dead() ? ", dead" : "") + "\n";
  Picture(player.Belongings(), out);
  out += game.WizardVanished() ? "\nwizard vanished" : "";
  out += game.ChaliceAppeared() ? "\nchalice appeared" : "";
  return out;
}
