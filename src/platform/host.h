// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/awaited.h"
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
  // Told what the program now waits for, and again whenever what it offers
  // changes: a key that only lets it go on (a pause, with "Esperando..." on
  // the status bar), the line editor, the menu, the pager or a question.
  // Once the wait is done, told what was awaited before (None while the
  // program works). A host can say what is awaited, offer the keys that
  // answer, or take an any-key's whole line; one that only shows the
  // screen needs nothing.
  virtual void Awaiting(const Awaited&) {}
  // The status bar's word and the name of the player's place, code page 437
  // (either may be empty), whenever one of them changes.
  virtual void StatusShown(std::string_view /*word*/, std::string_view /*place*/) {}
  // The line being edited as it stands after an edit or a recall, code
  // page 437; empty when the line is taken.
  virtual void LineEdited(std::string_view /*line*/) {}
  // Whether a key is waiting, without taking it.
  virtual bool KeyWaiting() = 0;
  // Whether Ctrl+Break was pressed since it was last taken (here or by a
  // key read), and takes it: the next call answers false until it is
  // pressed again. The console calls this before every operation that may
  // take time, and a replay between every two commands, up to a hundred
  // thousand times a second. A host whose check costs a system call makes
  // it only every few milliseconds.
  virtual bool TakeBreak() = 0;
  // Told between every two commands of a replay (a trace's, shown or
  // silent, or the game's history made again), just before TakeBreak:
  // `done` of its `total` commands are carried out. It comes as often as
  // TakeBreak, so a host that acts on it (lets a page run, shows how far
  // the replay has come) does so by its clock. The end of a replay is not
  // told; a key read, a wait or a presented screen comes next.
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
