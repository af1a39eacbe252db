// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/host.h"

namespace hosts {

// What the plain host says of its own, UTF-8, in the game's language.
struct PlainTexts {
  // The line written when a pause waits for any key.
  std::string any_key;
};

// Plain text for screen readers and scripts. Nothing of the screen is
// shown: the output is the game window's transcript and the screens'. The
// clock is virtual.
//
// Keys are UTF-8 characters from the input: "\n" is Enter, ESC [ A style
// sequences are extended keys, and an ESC that ends its line is Esc
// without Enter. Keys already waiting are type-ahead for the next blocking
// read only. End of input ends the program. A pause for any key writes
// PlainTexts::any_key and takes the whole line the key came from, so that
// its Enter answers nothing else.
//
// Once the output cannot be written (a write failed, or its pipe lost its
// reader, which a read waiting for input sees at once), no more input is
// taken: the next key read or break check ends the program as the end of
// input does.
class PlainHost : public platform::Host {
 public:
  // Reads the input from input_fd directly, past any stdio buffer; writes
  // to `output` beside the transcripts.
  PlainHost(int input_fd, std::FILE* output, PlainTexts texts);
  ~PlainHost() override;

  void Present(const platform::TextScreen& screen) override;
  platform::KeyEvent ReadKey() override;
  void Awaiting(const platform::Awaited& awaited) override;
  bool KeyWaiting() override;
  bool TakeBreak() override;
  void WaitMs(uint32_t delay_ms) override;
  uint64_t NowUs() override;
  void ToneOn(uint16_t freq_hz) override;
  void ToneOff() override;
  platform::TimeOfDay LocalTime() override;
  uint64_t FreeMemoryBytes() override;
  platform::DisplayFacts Display() override;

  // Whether the output can no longer be written.
  bool OutputLost() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hosts
