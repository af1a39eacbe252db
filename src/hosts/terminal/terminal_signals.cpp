// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <csignal>
#include <cstring>

#include "hosts/system/interrupt_signals.h"

namespace hosts {
namespace {

// A quit sent from outside dies with a core dump as a crash does.
constexpr std::array<int, 6> kCrashes = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};
// The one added is SIGWINCH.
constexpr size_t kHandled = kInterruptSignals.size() + kCrashes.size() + 1;

// Everything the handlers touch lives here, outside any object.
std::atomic<bool> interrupt_arrived = false;
std::atomic<bool> resize_arrived = false;
static_assert(std::atomic<bool>::is_always_lock_free, "the handlers need lock-free flags");
// -1 stands for no pipe: ppoll skips such a descriptor and a write to it merely fails.
int wake_pipe[2] = {-1, -1};
std::array<int, kHandled> handled_signals{};
std::array<struct sigaction, kHandled> previous_actions{};

// OnCrash uses the other fields only while `armed` is set. The buffer has a fixed size because a
// handler must not allocate memory.
struct CrashRestore {
  bool armed = false;
  int input_fd = -1;
  int output_fd = -1;
  termios modes{};
  std::array<char, 256> sequence{};
  size_t length = 0;
};
CrashRestore crash_restore;

// The crash handler's own stack: a stack overflow leaves none to run it on.
constexpr size_t kCrashStackBytes = 64 * 1024;
alignas(16) std::array<char, kCrashStackBytes> crash_stack{};
stack_t previous_stack{};

bool installed = false;

void Wake() {
  char byte = 1;
  // A full pipe already wakes the poll; nothing is lost.
  [[maybe_unused]] ssize_t written = write(wake_pipe[1], &byte, 1);
}

void OnInterrupt(int) {
  // The flag is set before the byte is written, so whoever the pipe wakes finds it set.
  interrupt_arrived = true;
  Wake();
}

void OnResize(int) {
  resize_arrived = true;
  Wake();
}

// Only async-signal-safe calls: write, tcsetattr, sigaction, raise.
void OnCrash(int signal_number) {
  if (crash_restore.armed) {
    [[maybe_unused]] ssize_t written =
        write(crash_restore.output_fd, crash_restore.sequence.data(), crash_restore.length);
    tcsetattr(crash_restore.input_fd, TCSANOW, &crash_restore.modes);
  }
  // The signal is blocked while its own handler runs, so the raise below takes effect when this
  // function returns, and by then the previous action is back: by default the process dies of the
  // same signal, with its usual exit status.
  for (size_t i = 0; i < kHandled; ++i) {
    if (handled_signals[i] == signal_number) sigaction(signal_number, &previous_actions[i], nullptr);
  }
  raise(signal_number);
}

// A slot ties a signal to the action it replaced; OnCrash and the destructor look it up to put
// that action back.
void Handle(size_t slot, int signal_number, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  handled_signals[slot] = signal_number;
  sigaction(signal_number, &action, &previous_actions[slot]);
}

}  // namespace

TerminalSignals::TerminalSignals() {
  assert(!installed && "one terminal host at a time");
  installed = true;
  interrupt_arrived = false;
  resize_arrived = false;
  // Non-blocking at both ends: a handler cannot hang on a full pipe, and EmptyWakeFd stops when
  // the pipe is empty.
  if (pipe2(wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0) wake_pipe[0] = wake_pipe[1] = -1;
  stack_t own_stack{};
  own_stack.ss_sp = crash_stack.data();
  own_stack.ss_size = crash_stack.size();
  sigaltstack(&own_stack, &previous_stack);
  size_t slot = 0;
  // SA_RESTART resumes interrupted reads and writes elsewhere in the program; ppoll is never
  // restarted, so waits still end.
  for (int signal_number : kInterruptSignals) Handle(slot++, signal_number, OnInterrupt, SA_RESTART);
  Handle(slot++, SIGWINCH, OnResize, SA_RESTART);
  for (int signal_number : kCrashes) Handle(slot++, signal_number, OnCrash, SA_ONSTACK);
}

TerminalSignals::~TerminalSignals() {
  // The old actions return before the pipe closes, so no handler writes to a descriptor number
  // that may since belong to another file.
  for (size_t i = 0; i < kHandled; ++i) sigaction(handled_signals[i], &previous_actions[i], nullptr);
  sigaltstack(&previous_stack, nullptr);
  crash_restore.armed = false;
  close(wake_pipe[0]);
  close(wake_pipe[1]);
  wake_pipe[0] = wake_pipe[1] = -1;
  installed = false;
}

int TerminalSignals::WakeFd() const { return wake_pipe[0]; }

void TerminalSignals::EmptyWakeFd() {
  char buffer[64];
  while (read(wake_pipe[0], buffer, sizeof buffer) > 0) {
  }
}

// Each exchange reads and clears in one step, so a signal landing in between is kept for the next
// call. Repeats of a signal before a call count as one.
TerminalSignals::Arrived TerminalSignals::Take() {
  return {interrupt_arrived.exchange(false), resize_arrived.exchange(false)};
}

void TerminalSignals::SetCrashRestore(int input_fd, int output_fd, const termios& modes,
                                      std::string_view sequence) {
  crash_restore.armed = false;
  crash_restore.input_fd = input_fd;
  crash_restore.output_fd = output_fd;
  crash_restore.modes = modes;
  // A sequence of 300 bytes would keep its first 256.
  crash_restore.length = std::min(sequence.size(), crash_restore.sequence.size());
  std::memcpy(crash_restore.sequence.data(), sequence.data(), crash_restore.length);
  crash_restore.armed = true;
}

}  // namespace hosts
