// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "console/window_observer.h"

namespace console {

// The window's text as a stream of lines: every line written is one line;
// a read starts with "► " and, when echo_input is set, ends with the line
// that was read. Scripts rely on this format.
class Transcript : public WindowObserver {
 public:
  // Takes each piece of the text, in code page 437, as it is shown, and
  // whether the line ends after it.
  using Sink = std::function<void(std::string_view cp437, bool ends_line)>;

  Transcript(Sink sink, bool echo_input) : sink_(std::move(sink)), echo_input_(echo_input) {}
  // Into a file, as UTF-8, each piece flushed at once, so that a reader
  // sees it as it is shown.
  Transcript(std::FILE* out, bool echo_input);

  void LineWritten(const std::string& cp437) override;
  void ReadStarted() override;
  void ReadFinished(const std::string& cp437) override;

 private:
  Sink sink_;
  bool echo_input_;
};

}  // namespace console
