// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/game_modules.h"

#include "command/vocabulary.h"
#include "console/atmosphere_window.h"
#include "console/main_menu.h"
#include "world/thing.h"

namespace command {

// Sets up the globals a game leans on and ties their reset to the lifetime of two scope objects,
// so that an exception unwinding through the owner resets them too.
void InitModules() {
  InitWordTables();
  console::InitWindowSettings();
  console::LoadConsoleFont();
  console::PrepareMenu();
}

ModulesInForce::ModulesInForce() { InitModules(); }

ModulesInForce::~ModulesInForce() {
  world::OutputEnabled = true;
  world::EffectsEnabled = true;
  world::LineLanguage = console::Language::Spanish;
}

GameWindowInForce::GameWindowInForce(console::ScreenWindow& window) { console::Window = &window; }

// An earlier window is not put back, so two of these objects must not overlap.
GameWindowInForce::~GameWindowInForce() { console::Window = nullptr; }

}  // namespace command
