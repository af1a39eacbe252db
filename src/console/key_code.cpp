// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/key_code.h"

#include "console/console_texts.h"
#include "console/screen_observer.h"
#include "platform/letter_case.h"
#include "platform/machine.h"

namespace console {

// Turns console reads into one key code or a yes-or-no answer. An extended key arrives as 0 and
// then its scan code, so ReadKeyCode reads again after a 0, while ReadYesOrNo reads just once.
uint8_t ReadKeyCode() {
  const uint8_t code = platform::ConsoleReadKey();
  return code == 0 ? platform::ConsoleReadKey() : code;
}

bool ReadYesOrNo() {
  const char yes_key = Text(ConsoleText::YesKey).Bytes().front();
  bool yes = false;
  {
    platform::Awaited awaited = platform::AwaitedOf(platform::Awaited::Kind::YesNo);
    awaited.yes = yes_key;
    awaited.no = Text(ConsoleText::NoKey).Bytes().front();
    // Destroyed at the end of this block, before the observers hear the answer.
    const platform::WaitingFor question(awaited);
    const uint8_t code = platform::ConsoleReadKey();
    // The key in either case; the keys are capitals of plain ASCII.
    yes = platform::CapitalLetter(static_cast<char>(code)) == yes_key;
  }
  for (ScreenObserver* observer : ScreenObservers()) observer->QuestionAnswered(yes);
  return yes;
}

}  // namespace console
