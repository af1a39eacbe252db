// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "hosts/window/window_presenter.h"
#include "platform/host.h"

namespace hosts {

// What the window host says of its own, UTF-8, in the game's language.
struct WindowTexts {
  // The error it throws when no window opens: {1} says why.
  std::string cannot_open;
  // Why, when there is no display to show a window on.
  std::string no_display;
  // Written to standard error after "morvandia: " when the screenshot
  // cannot be written: {1} is its file.
  std::string screenshot_unwritten;
};

struct WindowOptions {
  bool mute = false;
  // Every pixel of the picture the same whole number of window pixels.
  bool integer_scale = false;
  // Drawn as a monochrome monitor shows the attributes.
  bool monochrome = false;
  // Not empty: the screen as it is when the program first waits for a key,
  // written there as a 640 x 350 PNG.
  std::string screenshot_file;
  // Tests and benchmarks hold the host to one way of presenting.
  PresentationPath presentation = PresentationPath::Automatic;
  WindowTexts texts;
};

// The 80x25 screen in a window of its own through SDL2: the cells drawn in
// the adapter's font or the one the program loaded, 640 x 350 pixels shown
// 4:3 as a monitor of its time showed them, sharp, in a resizable window
// that may go full screen (Alt+Enter, F11); the hardware cursor blinking;
// typed text as code page 437; real time, with waits that keep to their
// totals while the window stays alive; the speaker through the sound card.
// Closing the window is Ctrl+Break. Throws std::runtime_error, saying why
// with WindowTexts::cannot_open, when no window can be opened. One window host at a time.
class WindowHost : public platform::Host {
 public:
  // `console_font`: the glyphs the game loads (the console font), 256 of 14 rows each.
  WindowHost(const WindowOptions& options, std::span<const uint8_t> console_font);
  ~WindowHost() override;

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

  // For tests and benchmarks: the SDL window's id, the frames drawn and the
  // way they reach the window.
  uint32_t WindowId() const;
  uint64_t FramesDrawn() const;
  PresentationPath Presentation() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hosts
