// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <unistd.h>

#include <memory>

#include "hosts/terminal/terminal_texts.h"
#include "platform/host.h"

namespace hosts {

struct TerminalOptions {
  bool mute = false;
  // On a terminal of 256 colours, the PC's colours as the palette entries
  // nearest them; otherwise, and when false, the terminal's 16 colours.
  bool dos_palette = true;
  // The terminal: the program's own, or a pseudo-terminal of a benchmark.
  int input_fd = STDIN_FILENO;
  int output_fd = STDOUT_FILENO;
  // The Unicode characters that stand for the glyphs of the program's own
  // font, shown while the screen uses that font; without them it shows as
  // the standard one.
  char32_t (*console_font_unicode)(uint8_t code) = nullptr;
  TerminalTexts texts;
};

// The 80x25 screen in a real terminal through ncursesw, centred in a larger
// one (a smaller one asks to be enlarged); keys from the keyboard as the PC
// delivers them, Ctrl+C as Ctrl+Break; real time, with waits that keep to
// their totals; the speaker through the sound card when one opens. Without
// colours (or with NO_COLOR set) the display is monochrome. The terminal is
// restored on every way out, and the last screen's text is left readable in
// it. Throws std::runtime_error when there is no terminal it can use. One
// terminal host at a time.
class TerminalHost : public platform::Host {
 public:
  explicit TerminalHost(const TerminalOptions& options);
  ~TerminalHost() override;

  void Present(const platform::TextScreen& screen) override;
  platform::KeyEvent ReadKey() override;
  bool KeyWaiting() override;
  bool TakeBreak() override;
  void WaitMs(uint32_t delay_ms) override;
  uint64_t NowUs() override;
  void ToneOn(uint16_t freq_hz) override;
  void ToneOff() override;
  platform::TimeOfDay LocalTime() override;
  uint64_t FreeMemoryBytes() override;
  platform::DisplayFacts Display() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hosts
