// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "console/screen_window.h"
#include "console/window_observer.h"
#include "headless_machine.h"
#include "world/thing.h"

namespace testing_support {

// Records, as UTF-8, the lines the game window writes.
class LineRecorder : public console::WindowObserver {
 public:
  std::vector<std::string> lines;
  void LineWritten(const std::string& cp437) override { lines.push_back(platform::Utf8FromCp437(cp437)); }
  void ReadStarted() override {}
  void ReadFinished(const std::string&) override {}
};

// A fresh emulated PC with the game window open, typing at no delay, and
// the lines it writes collected.
class GameWindowMachine : public HeadlessMachine {
 protected:
  GameWindowMachine() {
    console::InitWindowSettings();
    console::SetTypingDelay(0);
    console::Window = &window;
    window.AddObserver(&recorder);
    window.OpenScreen();
  }
  ~GameWindowMachine() override {
    console::Window = nullptr;
    world::OutputEnabled = true;
  }

  // The lines written since the last call.
  std::vector<std::string> Said() { return std::exchange(recorder.lines, {}); }

  console::ScreenWindow window{{2, 2, 79, 24}};
  LineRecorder recorder;
};

}  // namespace testing_support
