// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

namespace console {

// Told what the game window shows as text: every line written and every
// line read. Transcripts and the plain host's output are built on it.
class WindowObserver {
 public:
  virtual ~WindowObserver() = default;
  virtual void LineWritten(const std::string& cp437) = 0;
  virtual void ReadStarted() = 0;
  virtual void ReadFinished(const std::string& cp437) = 0;
};

}  // namespace console
