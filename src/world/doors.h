// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "world/room.h"

namespace world {

class Character;

// Given as the password, makes a door open from the start with no password.
inline const std::string kOpenMarker(3, '\0');

// A way out of the room it lies in, one way, to its destination. Closed or
// open from the start; a password, when it has one, opens it.
class Door : public Thing {
 public:
  Door(Names name, std::string description, std::string password, std::string crossing_message,
       Room* destination)
      : Door(std::move(name), std::move(description), std::move(password), std::move(crossing_message),
             destination, Kind::Door) {}

  // Compares the words with what opens the door, sets IsOpen and returns it.
  virtual bool TryOpen(const std::string& words);
  // What happens to the player who went through, now in the destination.
  virtual void Pass(Character& player) const;
  void Close() { is_open_ = false; }

  // The destination while the door is open; none while it is closed.
  Room* OpenDestination() const { return is_open_ ? destination_ : nullptr; }
  bool IsOpen() const { return is_open_; }

 protected:
  Door(Names name, std::string description, std::string password, std::string crossing_message,
       Room* destination, Kind kind);

 private:
  Room* destination_;
  bool is_open_;
  std::string password_;
  std::string crossing_message_;
};

// Open from the start; it never needs opening.
class Passage : public Door {
 public:
  Passage(Names name, std::string description, std::string crossing_message, Room* destination)
      : Door(std::move(name), std::move(description), kOpenMarker, std::move(crossing_message), destination,
             Kind::Passage) {}
};

// A door whose crossing depends on whether the player carries one thing.
class GuardedDoor : public Door {
 protected:
  GuardedDoor(Names name, std::string description, std::string password, std::string crossing_message,
              std::string guard_thing, Room* destination, Kind kind)
      : Door(std::move(name), std::move(description), std::move(password), std::move(crossing_message),
             destination, kind),
        guard_thing_(Clip(std::move(guard_thing))) {}

  bool CarriesGuardThing(const Character& player) const;

 private:
  std::string guard_thing_;
};

// Kills the player who crosses it without carrying the guard thing.
class ProtectedDoor : public GuardedDoor {
 public:
  ProtectedDoor(Names name, std::string description, std::string password, std::string crossing_message,
                std::string guard_thing, Room* destination)
      : GuardedDoor(std::move(name), std::move(description), std::move(password), std::move(crossing_message),
                    std::move(guard_thing), destination, Kind::ProtectedDoor) {}
  void Pass(Character& player) const override;
};

// Kills the player who crosses it carrying the guard thing.
class BarredDoor : public GuardedDoor {
 public:
  BarredDoor(Names name, std::string description, std::string password, std::string crossing_message,
             std::string guard_thing, Room* destination)
      : GuardedDoor(std::move(name), std::move(description), std::move(password), std::move(crossing_message),
                    std::move(guard_thing), destination, Kind::BarredDoor) {}
  void Pass(Character& player) const override;
};

// Opens on the answer to its question, and asks the question otherwise.
class RiddleDoor : public Door {
 public:
  RiddleDoor(Names name, std::string description, std::string question, std::string answer,
             std::string crossing_message, Room* destination)
      : Door(std::move(name), std::move(description), "", std::move(crossing_message), destination,
             Kind::RiddleDoor),
        question_(Clip(std::move(question))),
        answer_(Clip(std::move(answer))) {}

  bool TryOpen(const std::string& words) override;

 private:
  std::string question_;
  std::string answer_;
};

// Exactly one of the five door kinds.
bool IsDoorKind(const Thing& thing);

}  // namespace world
