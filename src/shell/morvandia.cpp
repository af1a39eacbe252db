// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/morvandia.h"

#include <memory>

#include "command/game_modules.h"
#include "command/trace_file.h"
#include "command/vocabulary.h"
#include "console/atmosphere_window.h"
#include "console/cursor_shapes.h"
#include "console/direct_video.h"
#include "console/key_code.h"
#include "console/main_menu.h"
#include "console/screen_observer.h"
#include "console/screen_window.h"
#include "console/sound_effects.h"
#include "console/text_pager.h"
#include "console/title_screen.h"
#include "content/world_game.h"
#include "platform/machine.h"
#include "shell/endings.h"
#include "shell/shell_texts.h"
#include "world/text_folding.h"

namespace shell {
namespace {

constexpr uint8_t kLightGrey = 7;
constexpr uint8_t kBlack = 0;

void WholeScreen() { platform::ConsoleSetWindow(1, 1, 80, 25); }

// Ctrl+Break at any moment after start-up: a clean standard screen with one
// line of advice, and exit code 1. Nothing is saved or asked. The screen
// observers are told the line too (after an empty one, since a read may
// have been under way), so that the plain host says it.
void BreakHandler() {
  const std::string& advice = Text(ShellText::BreakAdvice).Bytes();
  WholeScreen();
  platform::ConsoleSetColors(kLightGrey, kBlack);
  platform::SetTextMode();
  platform::ConsoleClear();
  console::WriteAt(2, 1, advice, 0x07);
  console::TellLineShown("");
  console::TellLineShown(advice);
  platform::ConsoleSetColors(kLightGrey, kBlack);
  platform::ConsoleGoto(1, 4);
  platform::EndProgram(1);
}

// Leaves the program with the standard text screen, as at the menu's end.
[[noreturn]] void QuitFromMenu() {
  WholeScreen();
  platform::ConsoleSetColors(kLightGrey, kBlack);
  platform::ConsoleClear();
  platform::SetTextMode();
  platform::EndProgram(0);
}

void MenuLoop() {
  console::MenuChoice choice = console::Menu(32, 12);
  while (choice != console::MenuStart) {
    if (choice == console::MenuIntroduction) console::ShowIntroduction();
    if (choice == console::MenuAdvice) console::ShowAdvice();
    if (choice == console::MenuQuit) QuitFromMenu();
    choice = console::Menu(32, 10);
  }
}

// Tells the screen observers what the title, the menu and the pager show
// for as long as the program runs, however it ends.
class ScreenObserversAdded {
 public:
  explicit ScreenObserversAdded(const std::vector<console::ScreenObserver*>& observers)
      : observers_(observers) {
    for (console::ScreenObserver* observer : observers_) console::AddScreenObserver(observer);
  }
  ~ScreenObserversAdded() {
    for (console::ScreenObserver* observer : observers_) console::RemoveScreenObserver(observer);
  }
  ScreenObserversAdded(const ScreenObserversAdded&) = delete;
  ScreenObserversAdded& operator=(const ScreenObserversAdded&) = delete;

 private:
  std::vector<console::ScreenObserver*> observers_;
};

const platform::Cp437Text& Greeting(int hour) {
  if (hour < 12) return Text(ShellText::GoodMorning);
  if (hour <= 18) return Text(ShellText::GoodAfternoon);
  return Text(ShellText::GoodEvening);
}

}  // namespace

int RunMorvandia(const GameParameters& parameters, const std::vector<console::WindowObserver*>& observers,
                 const std::vector<console::ScreenObserver*>& screen_observers,
                 const std::optional<posix::FileId>& transcript, command::RecoveryTrace* recovery) {
  ScreenObserversAdded screens_told(screen_observers);
  const command::ModulesInForce modules;

  // Too little memory is no failure of the program's: it says so and ends
  // with exit code 0 all the same.
  if (platform::FreeMemory() < kRequiredMemoryBytes) {
    platform::SetTextMode();
    platform::ConsoleWrite(Text(ShellText::NotEnoughMemory).Bytes());
    platform::ConsoleNewLine();
    return 0;
  }

  const int start_hour = platform::GetTime().hour;
  platform::InstallBreakHandler(BreakHandler);

  world::Character player("Indy", "Sad");
  auto game = std::make_unique<content::WorldGame>(&player, command::VerbTable);
  if (transcript) game->NeverSaveOver(*transcript);

  std::unique_ptr<console::ScreenWindow> window = console::MakeWindow(console::kGameWindow);
  const command::GameWindowInForce window_in_force(*window);
  for (console::WindowObserver* observer : observers) window->AddObserver(observer);
  window->SetHistory(game->Log());
  console::SetTypingDelay(0);

  const bool has_trace = !parameters.trace_file.empty();
  std::vector<std::string> claimed = recovery ? recovery->TakeClaimed() : std::vector<std::string>();
  const bool resuming = !claimed.empty();
  if (!has_trace && !resuming) {
    console::TitleScreen();
    MenuLoop();
  }

  WholeScreen();
  platform::ConsoleSetColors(platform::ConsoleAttr() % 16, kBlack);
  platform::ConsoleClear();
  window->OpenScreen();
  window->WriteLine(Text(ShellText::Initializing));
  window->SetStatus(console::StatusWorking);

  game->MakeFreshWorld();
  window->Wipe();
  window->StartParagraph();

  if (has_trace) {
    if (world::UpperCase(parameters.switches) == "/I") {
      game->Say(Text(ShellText::RunningTrace));
      world::OutputEnabled = false;
    }
    game->ReplayTrace(parameters.trace_file);
    world::OutputEnabled = true;
  }
  if (resuming) {
    {
      const world::OutOfSight hidden;
      game->ReplayLines(std::move(claimed));
    }
    game->Player()->LookAround();
  }

  game->Say(platform::Cp437Text());
  game->Say(Greeting(start_hour));
  console::UnderlineCursor();

  while (!game->Won() && !game->Finished()) {
    if (recovery) recovery->Keep(game->ResumableLines());
    game->ReadCommand();
    game->PrepareCommand();
    game->Execute();
  }

  const bool won = game->Won();
  // A game won is over; one lost goes on from before its fatal command.
  if (recovery && won) recovery->Clear();
  if (recovery && !won) recovery->Keep(game->ResumableLines());
  if (won) {
    WinningEnding(*game, *window);
  } else {
    DeathEnding(*game);
  }

  game->Say(platform::Cp437Text());
  game->Say(Text(ShellText::AskToSave));
  if (console::ReadYesOrNo()) {
    const std::string trace_name(command::kDefaultTraceName);
    game->Say(platform::FillIn(Text(ShellText::SavingTrace), {platform::Cp437Text::FromCp437(trace_name)}));
    // The trace saved where the player chose holds the game from now on,
    // when it holds the whole of it; otherwise the recovery trace still
    // holds what the saved one lacks.
    if (game->SaveTrace(trace_name) && recovery && game->LogHoldsHistory()) recovery->Clear();
  }
  window->Wipe();
  game.reset();

  platform::ConsoleSetColors(kLightGrey, kBlack);
  WholeScreen();
  platform::ConsoleClear();
  platform::SetTextMode();
  platform::ConsoleGoto(1, 2);
  return 0;
}

}  // namespace shell
