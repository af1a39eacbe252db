// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "console/screen_window.h"

// What the program and every harness do to set the game's globals up and to
// put them back afterwards, so that each game starts as the first one did.
namespace command {

// Sets the modules up afresh, in the order the program needs them: the word
// tables, the game window's settings, the console font (the random
// generator seeded and the text mode set on the way) and the menu framed
// for the display. Runs on a powered-on machine, before the game and its
// window are made.
void InitModules();

// The modules set up by InitModules for this object's lifetime. However its
// owner ends (Ctrl+Break, the menu's "Terminar", input that ends, the end of
// a test), the output a replay silenced with "/I" and the effects a world
// rebuilt out of sight switched off are on again, and lines are Spanish
// until one of another language is read.
class ModulesInForce {
 public:
  ModulesInForce();
  ~ModulesInForce();
  ModulesInForce(const ModulesInForce&) = delete;
  ModulesInForce& operator=(const ModulesInForce&) = delete;
};

// Makes the window the one every Say writes into, for this object's
// lifetime; no pointer to the window outlives it.
class GameWindowInForce {
 public:
  explicit GameWindowInForce(console::ScreenWindow& window);
  ~GameWindowInForce();
  GameWindowInForce(const GameWindowInForce&) = delete;
  GameWindowInForce& operator=(const GameWindowInForce&) = delete;
};

}  // namespace command
