// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "world/thing.h"

namespace world {

// A place of the stronghold: the list of what lies in it, in the order it
// was placed there, which is also the order of listing and of searching.
// Too heavy to carry.
class Room : public Thing {
 public:
  Room(Names name, std::string description)
      : Room(std::move(name), std::move(description), kTooHeavyToCarry, Kind::Room) {}

  bool Visited() const { return visited_; }
  void MarkVisited() { visited_ = true; }

  // Says the name of every entry, one line each.
  virtual void ListContents() const;
  // The first entry whose name in the line's language matches the typed
  // text; none otherwise.
  Thing* Find(const std::string& typed) const { return FindIn(LineLanguage, typed); }
  // The first entry whose name in that language matches; none otherwise.
  Thing* FindIn(console::Language language, const std::string& name) const;
  // Find, then unlink what was found (it is not destroyed).
  std::unique_ptr<Thing> TakeOut(const std::string& typed);
  // Opens a door of this room by spoken words, and its twin on the far side.
  void OpenDoor(const std::string& name, const std::string& words);
  // Breaks a breakable thing of this room, which gives way to what it hid.
  void BreakThing(const std::string& name, const std::string& tool);

 protected:
  Room(Names name, std::string description, uint8_t weight, Kind kind)
      : Thing(std::move(name), std::move(description), weight, kind) {}

 private:
  bool visited_ = false;
};

}  // namespace world
