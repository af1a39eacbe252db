// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "command/game.h"
#include "command/vocabulary.h"
#include "console/edition.h"
#include "game_window_machine.h"
#include "small_world.h"

namespace testing_support {

using Lines = std::vector<std::string>;

// A game over the small world, the player in room 1, commands typed at the
// game window's prompt.
class SmallWorldGame : public GameWindowMachine {
 protected:
  struct Session {
    Session() {
      for (auto& room : MakeSmallWorld()) game.Append(std::move(room));
      game.EnterFirstRoom();
    }
    world::Character player{"Indy", "Sad"};
    command::Game game{&player, command::VerbTable};
  };

  SmallWorldGame() { NewGame(); }

  void NewGame() {
    session = std::make_unique<Session>();
    window.SetHistory(game().Log());
  }

  // One turn: the prompt, the typed line (and any line typed after it, for
  // a question the command asks), the answer. Returns the answer's lines.
  Lines Type(const std::string& line, const std::string& typed_after = "") {
    host.TypeKeys(platform::Cp437FromUtf8(line) + "\r");
    if (!typed_after.empty()) host.TypeKeys(typed_after + "\r");
    Said();
    game().ReadCommand();
    Lines prompt = Said();
    const bool english = console::Edition() == console::Language::English;
    EXPECT_EQ(prompt, (Lines{"", english ? "What do you want to do?" : "¿Qué desea hacer?"}));
    game().PrepareCommand();
    game().Execute();
    return Said();
  }

  Lines LogEntries() const { return Utf8Entries(*game().Log()); }

  command::Game& game() const { return session->game; }
  world::Character& player() const { return session->player; }
  world::Room& RoomNo(int number) const { return static_cast<world::Room&>(*game().At(number - 1)); }

  std::unique_ptr<Session> session;
};

}  // namespace testing_support
