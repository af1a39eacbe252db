// SPDX-License-Identifier: GPL-2.0-or-later
// The terminal host on a pseudo-terminal of its own: the processor time a
// blocking key read takes, the cost of a check for a break, how closely a long run of short waits keeps to
// its total, and the bytes the terminal receives for a whole screen and for
// one scroll of the game window.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "console/direct_video.h"
#include "console/screen_window.h"
#include "console/sound_effects.h"
#include "hosts/terminal/terminal_host.h"
#include "platform/cp437.h"
#include "platform/machine.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kWinSoundMs = 4312;

// A pseudo-terminal of the given size with the terminal host on it.
class HostOnPty {
 public:
  HostOnPty(int columns, int rows) {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "NO_COLOR", "LINES", "COLUMNS"}) {
      unsetenv(name);
    }
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    openpty(&terminal_side_, &program_side_, nullptr, nullptr, &size);
    hosts::TerminalOptions options;
    options.input_fd = program_side_;
    options.output_fd = program_side_;
    host_ = std::make_unique<hosts::TerminalHost>(options);
    TakeOutput();
  }

  ~HostOnPty() {
    host_.reset();
    close(program_side_);
    close(terminal_side_);
  }

  hosts::TerminalHost& Host() { return *host_; }
  int TerminalSide() const { return terminal_side_; }

  // Reads what the host wrote until the terminal has been quiet for a while;
  // how many bytes that was.
  size_t TakeOutput() {
    size_t total = 0;
    pollfd output{terminal_side_, POLLIN, 0};
    char buffer[16384];
    while (poll(&output, 1, 100) > 0) {
      ssize_t got = read(terminal_side_, buffer, sizeof buffer);
      if (got <= 0) break;
      total += static_cast<size_t>(got);
    }
    return total;
  }

 private:
  int terminal_side_ = -1;
  int program_side_ = -1;
  std::unique_ptr<hosts::TerminalHost> host_;
};

double ThreadCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A key read while the player thinks for three seconds.
void BM_BlockingKeyRead(benchmark::State& state) {
  HostOnPty pty(80, 25);
  for (auto _ : state) {
    std::thread player([&] {
      std::this_thread::sleep_for(std::chrono::seconds(3));
      [[maybe_unused]] ssize_t written = write(pty.TerminalSide(), "x", 1);
    });
    Clock::time_point start = Clock::now();
    double cpu_before = ThreadCpuMs();
    benchmark::DoNotOptimize(pty.Host().ReadKey());
    state.counters["cpu_ms"] = ThreadCpuMs() - cpu_before;
    state.counters["waited_ms"] = MsSince(start);
    player.join();
  }
}
BENCHMARK(BM_BlockingKeyRead)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The check for a break that a replay makes between two commands, asked
// again and again with nothing typed.
void BM_BreakCheck(benchmark::State& state) {
  HostOnPty pty(80, 25);
  for (auto _ : state) benchmark::DoNotOptimize(pty.Host().TakeBreak());
}
BENCHMARK(BM_BreakCheck);

// The winning sound's 1356 waits of 2 to 7 ms, through the emulated PC.
void BM_WinSoundWaits(benchmark::State& state) {
  HostOnPty pty(80, 25);
  platform::PowerOn machine(pty.Host());
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    double cpu_before = ThreadCpuMs();
    console::WinSound();
    double measured_ms = MsSince(start);
    state.counters["cpu_ms"] = ThreadCpuMs() - cpu_before;
    state.counters["measured_ms"] = measured_ms;
    state.counters["drift_percent"] = (measured_ms - kWinSoundMs) / kWinSoundMs * 100;
  }
}
BENCHMARK(BM_WinSoundWaits)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game's screen: status bars of B2h on the first and last rows and the
// game window full of text.
void FillGameScreen() {
  console::FillCells(1, 1, 80, 0xB2, 0x38);
  console::FillCells(1, 25, 80, 0xB2, 0x38);
  platform::ConsoleSetWindow(console::kGameWindow);
  platform::ConsoleSetColors(0, 7);
  platform::ConsoleClear();
  const std::string line =
      platform::Cp437FromUtf8("Usted se encuentra en la sala de armas; al norte hay una puerta.");
  for (int row = 0; row < 23; ++row) {
    platform::ConsoleWrite(line.substr(0, 20 + (row * 7) % 44));
    if (row < 22) platform::ConsoleNewLine();
  }
}

// Bytes for a whole game screen on a blank terminal, then for the window
// scrolled up by one row (its new row blank, as the game's line feed leaves
// it), in a terminal of range(0) x range(1).
void BM_ScreenBytes(benchmark::State& state) {
  HostOnPty pty(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  platform::PowerOn machine(pty.Host());
  for (auto _ : state) {
    FillGameScreen();
    platform::PresentScreen();
    auto full_bytes = static_cast<double>(pty.TakeOutput());
    platform::ConsoleNewLine();
    platform::PresentScreen();
    auto scroll_bytes = static_cast<double>(pty.TakeOutput());
    state.counters["full_bytes"] = full_bytes;
    state.counters["scroll_bytes"] = scroll_bytes;
    state.counters["scroll_share"] = scroll_bytes / full_bytes;
  }
}
BENCHMARK(BM_ScreenBytes)
    ->Args({80, 25})
    ->Args({100, 30})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
