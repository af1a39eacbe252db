// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/endings.h"

#include "console/sound_effects.h"
#include "content/epilogue_texts.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "shell/shell_texts.h"

namespace shell {

// Plays the two ends of a game as sound and text. The win fills the window twice, with a key press
// between, since the second wipe clears the questions. Epilogue texts are UTF-8 and go through
// `say`, which converts them to CP437.
void WinningEnding(const world::Thing& game, console::ScreenWindow& window) {
  auto say = [&](std::string_view utf8) { game.Say(platform::Cp437Text::FromUtf8(utf8)); };
  game.Say(Text(ShellText::Escaped));
  console::WinSound();
  window.Wipe();
  window.StartParagraph();

  const content::Epilogue epilogue = content::EditionEpilogue();
  say(epilogue.heading);
  say("");
  for (std::string_view paragraph : epilogue.paragraphs) say(paragraph);
  say("");
  for (std::string_view question : epilogue.questions) say(question);
  say("");
  window.SetStatus(console::StatusWaiting);
  platform::ConsoleReadAnyKey();

  window.Wipe();
  window.StartParagraph();
  say(epilogue.meaning);
  say("");
  say(epilogue.remark);
  for (int i = 0; i < 3; ++i) say("");
  say(epilogue.signature);
  say("");
  say("");
}

// Sound first, then text: the reverse of the win, which speaks before it plays.
void DeathEnding(const world::Thing& game) {
  console::DeathSound();
  game.Say(Text(ShellText::Burial));
}

}  // namespace shell
