// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

#include "platform/keys.h"
#include "platform/text_screen.h"

namespace platform {

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// What a blocking key read brought.
struct KeyEvent {
  enum class Kind : uint8_t { Key, Break, EndOfInput };
  Kind kind = Kind::Key;
  Key key{};
};

// The one interface through which the emulated PC meets the real machine.
// A host presents the screen, delivers keys, keeps time and sounds the
// speaker; it knows nothing of the game.
class Host {
 public:
  virtual ~Host() = default;

  // Shows the screen as it is now. Called before the program blocks (a key
  // read or a wait) and whenever the screen should become visible.
  virtual void Present(const TextScreen& screen) = 0;

  // Blocks until a key arrives, Ctrl+Break is pressed or input ends.
  virtual KeyEvent ReadKey() = 0;
  // Told before a read whose key only lets the program go on (a pause, with
  // "Esperando..." on the status bar), so that a host can say that a key is
  // awaited and take the key's whole line. Hosts that show the screen need
  // nothing.
  virtual void AnyKeyAwaited() {}
  // Whether a key is waiting, without taking it.
  virtual bool KeyWaiting() = 0;
  // Whether Ctrl+Break was pressed since the last read; the console asks
  // before every operation that may take time, and a replay between every
  // two of its commands, up to a hundred thousand times a second: a host
  // whose check costs a system call makes it only when the last one is a
  // few milliseconds old.
  virtual bool BreakPending() = 0;
  // Told between every two commands of a replay (a trace's, shown or
  // silent, or the game's history made again), just before the check for a
  // break: `done` of its `total` commands are carried out. Called as often
  // as BreakPending, so a host that does anything here (lets a page run,
  // shows how far the replay has come) does it by its clock. The end of a
  // replay is not told: a key read, a wait or a screen presented comes
  // next. Hosts with nothing to do do nothing.
  virtual void ReplayProgress(uint64_t /*done*/, uint64_t /*total*/) {}

  // Blocks for the given time on the host's clock.
  virtual void WaitMs(uint32_t delay_ms) = 0;
  // The host's clock in microseconds since it started.
  virtual uint64_t NowUs() = 0;

  // The PC speaker: a square wave of the given frequency, or silence.
  virtual void ToneOn(uint16_t freq_hz) = 0;
  virtual void ToneOff() = 0;

  virtual TimeOfDay LocalTime() = 0;
  virtual uint64_t FreeMemoryBytes() = 0;
  virtual DisplayFacts Display() = 0;
};

}  // namespace platform
