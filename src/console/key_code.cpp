// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/key_code.h"

#include "console/screen_observer.h"
#include "platform/machine.h"

namespace console {

uint8_t ReadKeyCode() {
  const uint8_t code = platform::ConsoleReadKey();
  return code == 0 ? platform::ConsoleReadKey() : code;
}

bool ReadYesOrNo() {
  bool yes = false;
  {
    const platform::WaitingFor question(platform::AwaitedOf(platform::Awaited::Kind::YesNo));
    const uint8_t code = platform::ConsoleReadKey();
    yes = code == 'S' || code == 's';
  }
  for (ScreenObserver* observer : ScreenObservers()) observer->QuestionAnswered(yes);
  return yes;
}

}  // namespace console
