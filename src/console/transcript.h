// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdio>
#include <string>

#include "console/window_observer.h"

namespace console {

// The window's text as a stream of UTF-8 lines: every line written is one
// line; a read starts with "► " and, when echo_input is set, ends with the
// line that was read. Each piece is flushed at once, so that a reader sees
// it as it is shown. Scripts rely on this format.
class Transcript : public WindowObserver {
 public:
  Transcript(std::FILE* out, bool echo_input) : out_(out), echo_input_(echo_input) {}

  void LineWritten(const std::string& cp437) override;
  void ReadStarted() override;
  void ReadFinished(const std::string& cp437) override;

 private:
  std::FILE* out_;
  bool echo_input_;
};

}  // namespace console
