#pragma once

#include <memory>
#include <string>

#include "console/command_log.h"
#include "world/character.h"

namespace command {

// The controller of a game in progress: its entries are the 55 rooms; it
// reads, prepares and carries out one command per turn and keeps the log.
class Game : public world::Thing {
 public:
  explicit Game(world::Character* player);

  void ReadCommand();
  void PrepareCommand();
  void Execute();
  void EnterFirstRoom();
  bool Finished() const { return player_->Dead(); }

  // Trace files: replaying one and saving the log.
  void ReplayTrace(const std::string& file_name);
  void SaveTrace(const std::string& file_name);

  console::CommandLog* Log() const { return log_.get(); }
  world::Character* Player() const { return player_; }
  const std::string& LastLine() const { return last_line_; }

 protected:
  Game(world::Character* player, world::Kind kind);

 private:
  world::Character* player_;
  std::unique_ptr<console::CommandLog> log_;
  std::string last_line_;
  std::string line_;
};

}  // namespace command
