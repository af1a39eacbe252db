// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "console/command_log.h"
#include "console/screen_window.h"
#include "console/window_observer.h"
#include "game_machine.h"
#include "headless_machine.h"

namespace testing_support {

// Records, as UTF-8, the lines the game window writes.
class LineRecorder : public console::WindowObserver {
 public:
  std::vector<std::string> lines;
  void LineWritten(const std::string& cp437) override { lines.push_back(platform::Utf8FromCp437(cp437)); }
  void ReadStarted() override {}
  void ReadFinished(const std::string&) override {}
};

// The log's entries, as UTF-8.
inline std::vector<std::string> Utf8Entries(const console::CommandLog& log) {
  std::vector<std::string> entries;
  for (int i = 0; i < log.Count(); ++i) entries.push_back(platform::Utf8FromCp437(log.At(i)));
  return entries;
}

// A fresh emulated PC with the game set up, its window open, and the lines
// it writes collected.
class GameWindowMachine : public HeadlessMachine {
 protected:
  GameWindowMachine() { window.AddObserver(&recorder); }

  // The lines written since the last call.
  std::vector<std::string> Said() { return std::exchange(recorder.lines, {}); }

  GameSetUp<> set_up;
  console::ScreenWindow& window = set_up.window;
  LineRecorder recorder;
};

}  // namespace testing_support
