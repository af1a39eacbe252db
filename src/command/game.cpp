#include "command/game.h"

#include "command/vocabulary.h"
#include "console/screen_window.h"
#include "platform/cp437.h"
#include "world/text_folding.h"

namespace command {

using platform::literals::operator""_cp437;

Game::Game(world::Character* player) : Game(player, world::Kind::Game) {}

Game::Game(world::Character* player, world::Kind kind)
    : Thing("", "", 0, kind), player_(player), log_(std::make_unique<console::CommandLog>()) {}

void Game::ReadCommand() {
  Say("");
  Say("¿Qué desea hacer?"_cp437);
  last_line_ = console::Window->ReadLine();
  line_ = world::UpperCase(last_line_);
}

void Game::PrepareCommand() { PrepareLine(line_); }

void Game::Execute() {
  console::Window->SetStatus(console::StatusWorking);
  if (line_.empty()) return;
  std::string verb = line_.substr(0, line_.find(' '));
  if (verb == "TERMINAR" || verb == "ABANDONAR") {
    player_->Attacked("");
    return;
  }
  Say("No le comprendo.");
}

void Game::EnterFirstRoom() { player_->EnterRoom(static_cast<world::Room&>(*At(0))); }

void Game::ReplayTrace(const std::string&) {}

void Game::SaveTrace(const std::string&) {
  if (log_->Count() == 0) Say("No hay nada que salvar.");
}

}  // namespace command
