// SPDX-License-Identifier: GPL-2.0-or-later
// The window host while the game waits at its prompt, while it types text
// out letter by letter and while text scrolls flat out: frames drawn per
// second and the CPU the process uses. It runs on the display in DISPLAY, or
// on SDL's dummy video driver without one (set SDL_VIDEODRIVER to choose).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "console/console_font.h"
#include "hosts/window/window_host.h"
#include "platform/machine.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

using hosts::PresentationPath;

// Every benchmark runs with the presentation the host chooses by itself (0),
// and held to the window surface (1) and to a texture (2).
constexpr int kAutomatic = static_cast<int>(PresentationPath::Automatic);
constexpr int kTexture = static_cast<int>(PresentationPath::Texture);

const char* NameOf(PresentationPath path) {
  switch (path) {
    case PresentationPath::Automatic:
      return "automatic";
    case PresentationPath::WindowSurface:
      return "window surface";
    case PresentationPath::Texture:
      return "texture";
  }
  return "";
}

// Silent, on the dummy video driver when there is no display.
hosts::WindowOptions BenchOptions(const benchmark::State& state) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  hosts::WindowOptions options;
  options.mute = true;
  options.presentation = static_cast<PresentationPath>(state.range(0));
  return options;
}

// A powered-on PC on a fresh window host.
struct WindowMachine {
  explicit WindowMachine(const benchmark::State& state) : host(BenchOptions(state), console::ConsoleFont()) {}
  hosts::WindowHost host;
  platform::PowerOn machine{host};
};

// Lines that differ, so that every scroll changes the screen.
std::string Line(int64_t number) {
  std::string line = "Linea " + std::to_string(number) + " ";
  line.resize(78, '.');
  return line;
}

// What the host does from the making of one of these to its Report.
class Measurement {
 public:
  explicit Measurement(const hosts::WindowHost& host)
      : host_(host), frames_(host.FramesDrawn()), cpu_(CpuSeconds()), wall_(WallSeconds()) {}

  void Report(benchmark::State& state) const {
    const double wall = WallSeconds() - wall_;
    state.counters["frames_per_s"] = double(host_.FramesDrawn() - frames_) / wall;
    state.counters["cpu_percent"] = 100 * (CpuSeconds() - cpu_) / wall;
    const PresentationPath asked = static_cast<PresentationPath>(state.range(0));
    std::string label = NameOf(host_.Presentation());
    if (asked == PresentationPath::Automatic) label += " (chosen)";
    state.SetLabel(label);
  }

 private:
  const hosts::WindowHost& host_;
  uint64_t frames_;
  double cpu_;
  double wall_;
};

// Writes one numbered line after another with `write`, and reports the
// frames and CPU it took.
template <typename Write>
void WriteLines(benchmark::State& state, Write write) {
  WindowMachine pc(state);
  const Measurement measurement(pc.host);
  int64_t number = 0;
  for (auto _ : state) write(Line(++number));
  measurement.Report(state);
}

// Writes the lines whole, calling `after_each` after every line.
template <typename AfterEach>
void ScrollLines(benchmark::State& state, AfterEach after_each) {
  WriteLines(state, [&](const std::string& line) {
    platform::ConsoleWrite(line);
    platform::ConsoleNewLine();
    after_each();
  });
}

// Lines written and shown as fast as the program can: the host draws at most
// one frame per refresh of the display and takes the rest as they come.
void BM_ScrollFlatOut(benchmark::State& state) {
  ScrollLines(state, [] { platform::PresentScreen(); });
  state.counters["lines_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScrollFlatOut)->UseRealTime()->DenseRange(kAutomatic, kTexture);

// A line every 2 ms, as the window scrolls away at a scene change.
void BM_ScrollPaced(benchmark::State& state) {
  ScrollLines(state, [] { platform::WaitMs(2); });
}
BENCHMARK(BM_ScrollPaced)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1000)
    ->DenseRange(kAutomatic, kTexture);

// Letters typed out one by one as the game's window types them at its
// slowest setting: a wait of 2 ms before each letter and a click of 1 ms
// after every third, the lines scrolling up at their ends.
void BM_TypeOut(benchmark::State& state) {
  WriteLines(state, [](const std::string& line) {
    for (size_t i = 1; i <= line.size(); ++i) {
      platform::WaitMs(2);
      platform::ConsoleWrite(line[i - 1]);
      if (i % 3 == 0) platform::WaitMs(1);
    }
    platform::ConsoleNewLine();
  });
}
BENCHMARK(BM_TypeOut)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->DenseRange(kAutomatic, kTexture);

// The prompt: a blocking key read with no key for 10 s, with the cursor
// blinking (a frame of one cell at each blink) or hidden (nothing to draw).
void BM_IdleAtPrompt(benchmark::State& state, platform::CursorShape cursor) {
  WindowMachine pc(state);
  platform::ConsoleWrite("> ");
  platform::SetCursorShape(cursor);
  // The first frames pay for setting the renderer up; the prompt is shown
  // before the measurement starts.
  platform::WaitMs(300);
  for (auto _ : state) {
    const Measurement measurement(pc.host);
    std::thread key([] {
      std::this_thread::sleep_for(std::chrono::seconds(10));
      SDL_Event enter{};
      enter.type = SDL_KEYDOWN;
      enter.key.keysym.sym = SDLK_RETURN;
      SDL_PushEvent(&enter);
    });
    platform::ConsoleReadKey();
    key.join();
    measurement.Report(state);
  }
}
BENCHMARK_CAPTURE(BM_IdleAtPrompt, blinking, platform::CursorShape::Underline)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->DenseRange(kAutomatic, kTexture);
BENCHMARK_CAPTURE(BM_IdleAtPrompt, hidden, platform::CursorShape::Hidden)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->DenseRange(kAutomatic, kTexture);

}  // namespace

BENCHMARK_MAIN();
