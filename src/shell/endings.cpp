// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/endings.h"

#include "console/sound_effects.h"
#include "content/epilogue_texts.h"
#include "platform/cp437.h"
#include "platform/machine.h"

namespace shell {

using platform::literals::operator""_cp437;

// Plays the closing scene of a game through the game object's Say: a win fills the window with two
// pages of text, wiping it before each, while a loss gets a sound and a single line. The winning
// texts are UTF-8 and pass through a small lambda that converts them to code page 437.
void WinningEnding(const world::Thing& game, console::ScreenWindow& window) {
  auto say = [&](std::string_view utf8) { game.Say(platform::Cp437FromUtf8(utf8)); };
  say("De repente las paredes comienzan a desvanecerse.\r"
      "Usted no quiere dar crédito a sus ojos: \r"
      "¡Ha logrado salir de la Morvandia!");
  console::WinSound();
  window.Wipe();
  window.StartParagraph();

  say(content::kEpilogueHeading);
  say("");
  for (std::string_view paragraph : content::kEpilogueParagraphs) say(paragraph);
  say("");
  for (std::string_view question : content::kEpilogueQuestions) say(question);
  say("");
  // The wait for a key holds the first page on screen; without it the next wipe would remove the
  // text unread.
  window.SetStatus(console::StatusWaiting);
  platform::ConsoleReadAnyKey();

  window.Wipe();
  window.StartParagraph();
  say(content::kEpilogueMeaning);
  say("");
  say(content::kEpilogueRemark);
  for (int i = 0; i < 3; ++i) say("");
  say(content::kEpilogueSignature);
  say("");
  say("");
}

void DeathEnding(const world::Thing& game) {
  console::DeathSound();
  game.Say("Su entierro se efectuará el próximo domingo a las 3:00 am. Está invitado."_cp437);
}

}  // namespace shell
