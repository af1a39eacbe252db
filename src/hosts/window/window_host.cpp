// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "hosts/audio/speaker_output.h"
#include "hosts/keyboard/typed_text.h"
#include "hosts/picture/screen_changes.h"
#include "hosts/picture/screen_picture.h"
#include "hosts/picture/standard_font.h"
#include "hosts/system/system_facts.h"
#include "hosts/system/wait_deadline.h"
#include "hosts/window/png_file.h"
#include "hosts/window/sdl_handles.h"
#include "hosts/window/window_keys.h"
#include "platform/text_table.h"

namespace hosts {
namespace {

using platform::KeyEvent;
using platform::TextScreen;

// A long wait still looks at the window this often, so it stays alive and
// keys are taken as they come.
constexpr uint64_t kPumpIntervalNs = 10'000'000;
// Typed-out text asks whether a key is waiting for every letter; the window
// is asked at most this often.
constexpr uint64_t kKeyPollIntervalNs = 1'000'000;
constexpr int kDefaultRefreshHz = 60;
// The window's size at scale 1: the picture 4:3 as a monitor of its time
// showed it. It may be made as small as half that.
constexpr int kMonitorWidthPx = 640;
constexpr int kMonitorHeightPx = 480;

void SleepUntil(uint64_t deadline_ns) {
  const timespec until = TimespecOfNs(deadline_ns);
  // A sleep a signal cut short goes on to the same deadline; any other
  // failure would only fail again, at once and for ever.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

// SDL turns SIGINT and SIGTERM into a request to quit, which is Ctrl+Break;
// a hang-up is sent on as SIGTERM, so that it ends the game the same way
// (exit code 1, as in the terminal) instead of killing it.
void OnHangUp(int) { raise(SIGTERM); }

// SDL's drivers that show nothing, which it falls back to when there is no
// display: the game would run unseen until it was killed. They serve only
// when SDL_VIDEODRIVER asks for them by name (the tests do).
bool ShowsNothingUnasked(const char* driver) {
  const std::string_view name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy") return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  std::string_view list = asked ? asked : "";
  while (!list.empty()) {
    const size_t comma = std::min(list.find(','), list.size());
    if (list.substr(0, comma) == name) return false;
    list.remove_prefix(std::min(comma + 1, list.size()));
  }
  return true;
}

struct VideoSubsystem {
  explicit VideoSubsystem(const WindowTexts& texts) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpenWindow();
    if (ShowsNothingUnasked(SDL_GetCurrentVideoDriver())) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw WindowFailure(texts.no_display);
    }
    struct sigaction action {};
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, &previous_hang_up);
  }
  ~VideoSubsystem() {
    sigaction(SIGHUP, &previous_hang_up, nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;

  struct sigaction previous_hang_up {};
};

// Whether the window lost what it showed, or changed its size or its
// display; moving it, the mouse and the focus leave its picture alone.
bool LosesPicture(uint8_t window_event) {
  switch (window_event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return true;
    default:
      return false;
  }
}

// The largest whole multiple of the monitor's size that the desktop holds
// with room for the window's frame.
int StartScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  constexpr int kFrameRoomPx = 64;
  return std::max(1, std::min(usable.w / kMonitorWidthPx, (usable.h - kFrameRoomPx) / kMonitorHeightPx));
}

}  // namespace

struct WindowHost::State {
  State(const WindowOptions& options, std::span<const uint8_t> console_font);

  void Pump();
  void PumpIfStale(uint64_t now_ns);
  void Handle(const SDL_Event& event);
  void ToggleFullscreen();
  bool TakeBreak() { return std::exchange(break_pending, false); }

  bool CursorOn(uint64_t now_ns) const;
  bool NeedsDraw(uint64_t now_ns) const;
  void DrawIfDue(uint64_t now_ns);
  // Draws the cells that changed since the last frame and shows them, if
  // any did.
  void Draw(uint64_t now_ns);
  // When the window must next be looked at: a frame due or the cursor's
  // next blink; kNeverNs when nothing changes by itself.
  uint64_t NextWakeNs(uint64_t now_ns) const;
  void TakeScreenshot();

  const WindowOptions options;
  const PictureFonts fonts;
  VideoSubsystem video;
  SdlHandle<SDL_Window> window;
  std::unique_ptr<WindowPresenter> presenter;
  // The picture of `shown`, kept from frame to frame.
  std::vector<uint32_t> pixels = std::vector<uint32_t>(kPictureWidthPx * kPictureHeightPx);
  std::unique_ptr<SpeakerOutput> speaker;

  TextScreen presented;              // the screen last presented
  std::optional<ShownScreen> shown;  // what the window shows, once it shows a screen
  bool redraw = true;                // the window lost its picture (exposed, resized)
  uint64_t frame_interval_ns = 1'000'000'000 / kDefaultRefreshHz;
  uint64_t next_frame_ns = 0;
  uint64_t frames_drawn = 0;

  std::deque<platform::Key> keys;
  bool break_pending = false;
  bool screenshot_taken = false;

  const uint64_t start_ns = MonotonicNs();
  uint64_t last_pump_ns = 0;
  WaitDeadline deadline;
};

WindowHost::State::State(const WindowOptions& host_options, std::span<const uint8_t> console_font)
    : options(host_options), fonts{StandardFont(), console_font}, video(options.texts) {
  assert(console_font.size() == StandardFont().size());
  const int scale = StartScale();
  window = Opened(SDL_CreateWindow("Morvandia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kMonitorWidthPx * scale, kMonitorHeightPx * scale,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  SDL_SetWindowMinimumSize(window.get(), kMonitorWidthPx / 2, kMonitorHeightPx / 2);
  presenter = OpenPresenter(window.get(), options.presentation, options.integer_scale);
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window.get(), &mode) == 0 && mode.refresh_rate > 0) {
    frame_interval_ns = 1'000'000'000 / static_cast<uint64_t>(mode.refresh_rate);
  }
  SDL_StartTextInput();
  speaker = SpeakerOutput::Open(options.mute);
  presented.cells.fill(platform::Cell{' ', 0x00});
  presented.cursor_shape = platform::CursorShape::Hidden;
}

void WindowHost::State::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  last_pump_ns = MonotonicNs();
}

void WindowHost::State::PumpIfStale(uint64_t now_ns) {
  if (now_ns - last_pump_ns >= kKeyPollIntervalNs) Pump();
}

void WindowHost::State::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      break_pending = true;
      break;
    case SDL_KEYDOWN:
      if (std::optional<KeyAction> key = TranslateKey(event.key.keysym)) {
        if (key->kind == KeyAction::Kind::Break) break_pending = true;
        if (key->kind == KeyAction::Kind::ToggleFullscreen) ToggleFullscreen();
        if (key->kind == KeyAction::Kind::Key) keys.push_back(key->key);
      }
      break;
    case SDL_TEXTINPUT:
      AppendTypedText(event.text.text, keys);
      break;
    case SDL_WINDOWEVENT:
      if (LosesPicture(event.window.event)) redraw = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      redraw = true;
      break;
    default:
      break;
  }
}

void WindowHost::State::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  redraw = true;
}

bool WindowHost::State::CursorOn(uint64_t now_ns) const {
  return presented.cursor_shape != platform::CursorShape::Hidden && CursorOnAt(start_ns, now_ns);
}

bool WindowHost::State::NeedsDraw(uint64_t now_ns) const {
  return redraw || !shown || presented != shown->screen || CursorOn(now_ns) != shown->cursor_on;
}

void WindowHost::State::DrawIfDue(uint64_t now_ns) {
  if (now_ns >= next_frame_ns && NeedsDraw(now_ns)) Draw(now_ns);
}

void WindowHost::State::Draw(uint64_t now_ns) {
  ShownScreen now{presented, CursorOn(now_ns)};
  const std::vector<CellArea> changed = ChangedAreas(shown ? &*shown : nullptr, now);
  for (const CellArea& area : changed) {
    DrawCells(presented, fonts, options.monochrome, now.cursor_on, area, pixels);
  }
  // A screen that differs only where nothing shows (the cursor moved while
  // off or hidden) looks the same: no frame.
  const bool whole = redraw || !shown;
  shown = std::move(now);
  redraw = false;
  if (!whole && changed.empty()) return;
  presenter->Show(pixels, changed, whole);
  next_frame_ns = now_ns + frame_interval_ns;
  ++frames_drawn;
}

uint64_t WindowHost::State::NextWakeNs(uint64_t now_ns) const {
  if (NeedsDraw(now_ns)) return std::max(now_ns, next_frame_ns);
  if (presented.cursor_shape == platform::CursorShape::Hidden) return kNeverNs;
  return NextBlinkAt(start_ns, now_ns);
}

// The cursor is shown in the picture, at the moment of its blink when it
// is on.
void WindowHost::State::TakeScreenshot() {
  if (options.screenshot_file.empty() || screenshot_taken) return;
  screenshot_taken = true;
  std::vector<uint32_t> shot(pixels.size());
  DrawScreen(presented, fonts, options.monochrome, true, shot);
  if (!WritePng(options.screenshot_file, kPictureWidthPx, kPictureHeightPx, shot)) {
    const std::string message =
        platform::FillIn(options.texts.screenshot_unwritten, {options.screenshot_file});
    std::fprintf(stderr, "morvandia: %s\n", message.c_str());
  }
}

WindowHost::WindowHost(const WindowOptions& options, std::span<const uint8_t> console_font) {
  try {
    state_ = std::make_unique<State>(options, console_font);
  } catch (const WindowFailure& failure) {
    throw std::runtime_error(platform::FillIn(options.texts.cannot_open, {failure.what()}));
  }
}

WindowHost::~WindowHost() = default;

void WindowHost::Present(const TextScreen& screen) {
  state_->presented = screen;
  state_->DrawIfDue(MonotonicNs());
}

KeyEvent WindowHost::ReadKey() {
  State& s = *state_;
  s.TakeScreenshot();
  for (;;) {
    s.Pump();
    if (s.TakeBreak()) return {KeyEvent::Kind::Break, {}};
    if (!s.keys.empty()) {
      const platform::Key key = s.keys.front();
      s.keys.pop_front();
      return {KeyEvent::Kind::Key, key};
    }
    const uint64_t now_ns = MonotonicNs();
    s.DrawIfDue(now_ns);
    const uint64_t wake_ns = s.NextWakeNs(now_ns);
    if (wake_ns == kNeverNs) {
      SDL_WaitEvent(nullptr);
    } else {
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<uint64_t>(MsUntil(now_ns, wake_ns), 1)));
    }
  }
}

bool WindowHost::KeyWaiting() {
  state_->PumpIfStale(MonotonicNs());
  return !state_->keys.empty();
}

bool WindowHost::TakeBreak() {
  state_->PumpIfStale(MonotonicNs());
  return state_->TakeBreak();
}

void WindowHost::WaitMs(uint32_t delay_ms) {
  State& s = *state_;
  const uint64_t end_ns = s.deadline.Next(MonotonicNs(), delay_ms);
  for (;;) {
    s.Pump();
    const uint64_t now_ns = MonotonicNs();
    if (s.break_pending) {
      s.deadline.EndedAt(now_ns);
      return;
    }
    if (now_ns >= end_ns) return;
    s.DrawIfDue(now_ns);
    SleepUntil(std::min({end_ns, s.NextWakeNs(now_ns), now_ns + kPumpIntervalNs}));
  }
}

uint64_t WindowHost::NowUs() { return (MonotonicNs() - state_->start_ns) / 1000; }

void WindowHost::ToneOn(uint16_t freq_hz) { state_->speaker->ToneOn(NowUs(), freq_hz); }
void WindowHost::ToneOff() { state_->speaker->ToneOff(NowUs()); }

platform::TimeOfDay WindowHost::LocalTime() { return SystemLocalTime(); }
uint64_t WindowHost::FreeMemoryBytes() { return SystemFreeMemoryBytes(); }

// A VGA, or an EGA-class adapter driving a monochrome monitor.
platform::DisplayFacts WindowHost::Display() {
  platform::DisplayFacts facts;
  facts.color = !state_->options.monochrome;
  facts.video_mode = facts.color ? 3 : 7;
  return facts;
}

uint32_t WindowHost::WindowId() const { return SDL_GetWindowID(state_->window.get()); }
uint64_t WindowHost::FramesDrawn() const { return state_->frames_drawn; }
PresentationPath WindowHost::Presentation() const { return state_->presenter->Path(); }

}  // namespace hosts
