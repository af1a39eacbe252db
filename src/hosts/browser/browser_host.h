// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/host.h"

namespace hosts {

// The 80x25 screen on a web page: the cells drawn in the adapter's font or
// the one the program loaded on the page's 640 x 350 canvas (only the rows
// that changed), the hardware cursor blinking; keys from the page's key
// events and typed text through the keyboard table of the window host; the
// page's monotonic clock, waits to absolute deadlines that leave the page
// free meanwhile; the speaker through Web Audio. The page ends a run by
// asking for a new start, which the program meets as the end of its input.
// One browser host at a time.
class BrowserHost : public platform::Host {
 public:
  // `console_font`: the glyphs the game loads (the console font), 256 of 14 rows each.
  explicit BrowserHost(std::span<const uint8_t> console_font);
  ~BrowserHost() override;

  void Present(const platform::TextScreen& screen) override;
  platform::KeyEvent ReadKey() override;
  bool KeyWaiting() override;
  bool TakeBreak() override;
  // Lets the page run every few tens of milliseconds of a replay, and shows
  // its progress on the page once it has lasted a second. A new start asked
  // for meanwhile ends the run there, as it would at the next key read.
  void ReplayProgress(uint64_t done, uint64_t total) override;
  void WaitMs(uint32_t delay_ms) override;
  uint64_t NowUs() override;
  void ToneOn(uint16_t freq_hz) override;
  void ToneOff() override;
  platform::TimeOfDay LocalTime() override;
  uint64_t FreeMemoryBytes() override;
  platform::DisplayFacts Display() override;
  // Handed to the page at once, but the edited line only when the program
  // next waits: the keys of a whole line sent at once make one notice.
  void Awaiting(const platform::Awaited& awaited) override;
  void StatusShown(std::string_view word, std::string_view place) override;
  void LineEdited(std::string_view line) override;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace hosts
