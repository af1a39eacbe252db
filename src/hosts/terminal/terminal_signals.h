// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <termios.h>

#include <string_view>

namespace hosts {

// The signals the terminal host answers, for as long as it lives (one at a
// time). SIGINT, SIGTERM and SIGHUP become a break, SIGWINCH a resize; both
// are noted and wake a poll on WakeFd(), so a blocked read or a wait ends at
// once. A crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) or a quit
// (SIGQUIT) first puts the terminal back as it was, then dies as it would
// have; its handler runs on a stack of its own, so a stack overflow is no
// exception. Installed before curses starts, these keep curses from
// installing handlers of its own.
class TerminalSignals {
 public:
  TerminalSignals();
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // Becomes readable when a signal arrives; after it was, EmptyWakeFd()
  // before Take(), so that no signal is missed and none wakes twice.
  int WakeFd() const;
  void EmptyWakeFd();

  struct Arrived {
    bool interrupt = false;
    bool resize = false;
  };
  // What arrived since the last call; no system call.
  Arrived Take();

  // What a crash restores: `sequence` written to `output_fd` (the
  // terminal's codes that end curses' modes), then `modes` set on
  // `input_fd`. Both are copied; a sequence too long for the handler's
  // buffer is cut.
  void SetCrashRestore(int input_fd, int output_fd, const termios& modes, std::string_view sequence);
};

}  // namespace hosts
