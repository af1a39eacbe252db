// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <span>
#include <string>
#include <vector>

#include "command/game.h"
#include "command/game_modules.h"
#include "console/screen_window.h"
#include "hosts/headless/headless_host.h"
#include "platform/cp437.h"
#include "platform/machine.h"

namespace testing_support {

// Everything a game needs besides its world, set up as the program sets it
// up, on the machine powered on before it: the modules, and a game window of
// the given kind open and in force, typing at no delay. At its end every
// global is back as it was, so that the next one starts afresh.
template <typename GameWindow = console::ScreenWindow>
struct GameSetUp {
  GameSetUp() {
    console::SetTypingDelay(0);
    window.OpenScreen();
  }
  command::ModulesInForce modules;
  GameWindow window{console::kGameWindow};
  command::GameWindowInForce window_in_force{window};
};

// The same on a fresh emulated PC of its own on the headless host, for the
// fuzzers and the benchmarks.
template <typename GameWindow = console::ScreenWindow>
struct GameMachine {
  hosts::HeadlessHost host;
  platform::PowerOn machine{host};
  GameSetUp<GameWindow> game;
};

// One command line carried out as the main loop does once it has read it;
// `cp437` as the game window gives it, in the console font's codes.
// A copy of the lines the game's recovery would keep, code page 437.
inline std::vector<std::string> ResumableHistory(const command::Game& game) {
  const command::HistoryLines history = game.ResumableLines();
  std::vector<std::string> lines;
  for (size_t i = 0; i < history.count; ++i) lines.push_back(history.line(i));
  return lines;
}

inline void CarryOut(command::Game& game, const std::string& cp437) {
  game.TakeTypedLine(cp437);
  game.PrepareCommand();
  game.Execute();
}

// Lines a player types (UTF-8), each carried out after the main loop's
// check for a won game, and that check once more after the last.
inline void CarryOutAll(command::Game& game, std::span<const char* const> utf8_lines) {
  for (const char* line : utf8_lines) {
    game.Won();
    CarryOut(game, platform::Cp437FromUtf8(line));
  }
  game.Won();
}

}  // namespace testing_support
