// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/browser/browser_host.h"

#include <emscripten/emscripten.h>
#include <emscripten/heap.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hosts/browser/browser_speaker.h"
#include "hosts/browser/page_bridge.h"
#include "hosts/keyboard/dom_keys.h"
#include "hosts/keyboard/typed_text.h"
#include "hosts/page/awaited_notice.h"
#include "hosts/picture/picture_placement.h"
#include "hosts/picture/screen_changes.h"
#include "hosts/picture/screen_picture.h"
#include "hosts/picture/standard_font.h"
#include "hosts/system/system_facts.h"
#include "hosts/system/wait_deadline.h"
#include "platform/cp437.h"
#include "platform/program_exit.h"

namespace hosts {
namespace {

using platform::KeyEvent;
using platform::TextScreen;

// The canvas takes bytes R, G, B, A; the picture's pixels are 0xAARRGGBB.
uint32_t CanvasPixel(uint32_t argb) {
  return (argb & 0xFF00FF00) | ((argb >> 16) & 0xFF) | ((argb & 0xFF) << 16);
}

int WaitTimeoutMs(uint64_t now_ns, uint64_t wake_ns) {
  if (wake_ns == kNeverNs) return -1;
  if (wake_ns <= now_ns) return 0;
  return static_cast<int>(std::min<uint64_t>(MsUntil(now_ns, wake_ns), 1'000'000));
}

BrowserHost::State* current = nullptr;

// A replay lets the page handle its events this often; its progress is
// shown once it has lasted kProgressAfterNs, and then as often again.
constexpr uint64_t kReplayPauseEveryNs = 50'000'000;
constexpr uint64_t kProgressAfterNs = 1'000'000'000;
// The clock is read every so many of a replay's commands, each a few
// microseconds long.
constexpr uint32_t kReplayCommandsPerLook = 16;

}  // namespace

struct BrowserHost::State {
  explicit State(std::span<const uint8_t> console_font) : fonts{StandardFont(), console_font} {
    presented.cells.fill(platform::Cell{' ', 0x00});
    presented.cursor_shape = platform::CursorShape::Hidden;
  }

  bool CursorOn(uint64_t now_ns) const {
    return presented.cursor_shape != platform::CursorShape::Hidden && CursorOnAt(start_ns, now_ns);
  }
  // The moment the cursor next blinks; kNeverNs while it is hidden.
  uint64_t NextBlinkNs(uint64_t now_ns) const {
    if (presented.cursor_shape == platform::CursorShape::Hidden) return kNeverNs;
    return NextBlinkAt(start_ns, now_ns);
  }
  void Draw(uint64_t now_ns);
  // Draws, keeps the sound going and lets the page run until `wake_ns` or
  // the next input.
  void Yield(uint64_t now_ns, uint64_t wake_ns);

  const PictureFonts fonts;
  std::vector<uint32_t> picture = std::vector<uint32_t>(kPictureWidthPx * kPictureHeightPx);
  std::vector<uint32_t> canvas = std::vector<uint32_t>(kPictureWidthPx * kPictureHeightPx);
  TextScreen presented;
  std::optional<ShownScreen> shown;  // what the canvas shows, once it shows a screen

  std::deque<platform::Key> keys;
  bool break_pending = false;
  bool end_requested = false;
  BrowserSpeaker speaker;

  const uint64_t start_ns = MonotonicNs();
  WaitDeadline deadline;

  // The replay in progress, told by ReplayProgress until the next key read.
  struct Replay {
    uint32_t commands = 0;
    uint64_t next_pause_ns = 0;
    uint64_t next_progress_ns = 0;
    bool shown = false;  // its progress is on the page
  };
  std::optional<Replay> replay;
  std::optional<std::string> edited_line;  // UTF-8, not yet handed to the page
};

// Only the cells whose pixels changed are drawn and put on the canvas:
// typing a letter changes one cell, scrolling the window's rows.
void BrowserHost::State::Draw(uint64_t now_ns) {
  const ShownScreen now{presented, CursorOn(now_ns)};
  for (const CellArea& area : ChangedAreas(shown ? &*shown : nullptr, now)) {
    DrawCells(now.screen, fonts, false, now.cursor_on, area, picture);
    const PixelArea pixels = PixelsOf(area);
    for (int y = pixels.y; y < pixels.y + pixels.height; ++y) {
      const auto begin = picture.begin() + y * kPictureWidthPx + pixels.x;
      std::transform(begin, begin + pixels.width, canvas.begin() + y * kPictureWidthPx + pixels.x,
                     CanvasPixel);
    }
    morvandia_page_draw(canvas.data(), pixels.x, pixels.y, pixels.width, pixels.height);
  }
  shown = now;
}

void BrowserHost::State::Yield(uint64_t now_ns, uint64_t wake_ns) {
  Draw(now_ns);
  if (edited_line) morvandia_page_line_edited(std::exchange(edited_line, std::nullopt)->c_str());
  morvandia_page_sync_storage();
  if (speaker.Pump()) {
    wake_ns = std::min(wake_ns, now_ns + uint64_t{BrowserSpeaker::kPumpIntervalMs} * 1'000'000);
  }
  morvandia_page_wait(WaitTimeoutMs(now_ns, wake_ns));
}

BrowserHost::BrowserHost(std::span<const uint8_t> console_font)
    : state_(std::make_unique<State>(console_font)) {
  assert(console_font.size() == StandardFont().size());
  assert(!current);
  current = state_.get();
}

BrowserHost::~BrowserHost() { current = nullptr; }

// Drawn at once: the last screen of a run is presented with no wait after it.
void BrowserHost::Present(const TextScreen& screen) {
  state_->presented = screen;
  state_->Draw(MonotonicNs());
}

KeyEvent BrowserHost::ReadKey() {
  State& s = *state_;
  if (s.replay && s.replay->shown) morvandia_page_replay_progress(-1);
  s.replay.reset();
  for (;;) {
    if (std::exchange(s.break_pending, false)) return {KeyEvent::Kind::Break, {}};
    if (s.end_requested) return {KeyEvent::Kind::EndOfInput, {}};
    if (!s.keys.empty()) {
      const platform::Key key = s.keys.front();
      s.keys.pop_front();
      return {KeyEvent::Kind::Key, key};
    }
    const uint64_t now_ns = MonotonicNs();
    s.Yield(now_ns, s.NextBlinkNs(now_ns));
  }
}

// The page's events arrive only while the program waits; a new start makes
// the title and the typing hurry to the next read.
bool BrowserHost::KeyWaiting() { return !state_->keys.empty() || state_->end_requested; }

bool BrowserHost::TakeBreak() { return std::exchange(state_->break_pending, false); }

void BrowserHost::ReplayProgress(uint64_t done, uint64_t total) {
  State& s = *state_;
  if (s.replay && ++s.replay->commands % kReplayCommandsPerLook != 0) return;
  const uint64_t now_ns = MonotonicNs();
  if (!s.replay) {
    s.replay = State::Replay{0, now_ns + kReplayPauseEveryNs, now_ns + kProgressAfterNs, false};
    return;
  }
  State::Replay& replay = *s.replay;
  if (now_ns < replay.next_pause_ns) return;
  if (now_ns >= replay.next_progress_ns && total > 0) {
    morvandia_page_replay_progress(static_cast<int>(std::min<uint64_t>(done * 100 / total, 100)));
    replay.shown = true;
    replay.next_progress_ns = now_ns + kProgressAfterNs;
  }
  s.Draw(now_ns);
  morvandia_page_pause();
  replay.next_pause_ns = MonotonicNs() + kReplayPauseEveryNs;
  // A new start: this run ends here, as it would at its next key read.
  if (s.end_requested) platform::EndProgram(1);
}

void BrowserHost::WaitMs(uint32_t delay_ms) {
  State& s = *state_;
  const uint64_t end_ns = s.deadline.Next(MonotonicNs(), delay_ms);
  for (;;) {
    const uint64_t now_ns = MonotonicNs();
    if (s.break_pending || s.end_requested) {
      s.deadline.EndedAt(now_ns);
      return;
    }
    if (now_ns >= end_ns) return;
    s.Yield(now_ns, std::min(end_ns, s.NextBlinkNs(now_ns)));
  }
}

uint64_t BrowserHost::NowUs() { return (MonotonicNs() - state_->start_ns) / 1000; }

void BrowserHost::ToneOn(uint16_t freq_hz) { state_->speaker.ToneOn(NowUs(), freq_hz); }
void BrowserHost::ToneOff() { state_->speaker.ToneOff(NowUs()); }

platform::TimeOfDay BrowserHost::LocalTime() { return SystemLocalTime(); }

// What the heap may still grow by.
uint64_t BrowserHost::FreeMemoryBytes() {
  const auto used = reinterpret_cast<uintptr_t>(sbrk(0));
  const size_t limit = emscripten_get_heap_max();
  return limit > used ? limit - used : 0;
}

platform::DisplayFacts BrowserHost::Display() { return {}; }

void BrowserHost::Awaiting(const platform::Awaited& awaited) {
  const AwaitedNotice notice = NoticeOf(awaited);
  morvandia_page_awaiting(notice.kind.c_str(), notice.detail_json.c_str());
}

void BrowserHost::StatusShown(std::string_view word, std::string_view place) {
  morvandia_page_status(platform::Utf8FromCp437(word).c_str(), platform::Utf8FromCp437(place).c_str());
}

void BrowserHost::LineEdited(std::string_view line) { state_->edited_line = platform::Utf8FromCp437(line); }

}  // namespace hosts

// The page's events, handed over while the program waits.
extern "C" {

// A key pressed: 0 when it means nothing here (a letter, which comes as text
// too), 1 when it was taken as a key, 2 for full screen, 3 for Ctrl+Break.
// `modifiers`: 1 Ctrl, 2 Alt, 4 Num Lock.
EMSCRIPTEN_KEEPALIVE int morvandia_key_down(const char* key, const char* code, int modifiers) {
  const std::optional<hosts::KeyAction> action = hosts::TranslatePressedKey(
      hosts::DomPressedKey(key, code, modifiers & 1, modifiers & 2, modifiers & 4));
  if (!action) return 0;
  switch (action->kind) {
    case hosts::KeyAction::Kind::ToggleFullscreen:
      return 2;
    case hosts::KeyAction::Kind::Break:
      if (hosts::current) hosts::current->break_pending = true;
      return 3;
    case hosts::KeyAction::Kind::Key:
      if (hosts::current) hosts::current->keys.push_back(action->key);
      return 1;
  }
  return 0;
}

EMSCRIPTEN_KEEPALIVE void morvandia_text(const char* utf8) {
  if (hosts::current) hosts::AppendTypedText(utf8, hosts::current->keys);
}

// A whole line typed on the page: it takes the place of whatever the line
// editor holds (Esc clears it) and is entered.
EMSCRIPTEN_KEEPALIVE void morvandia_line(const char* utf8) {
  if (!hosts::current) return;
  hosts::current->keys.push_back(platform::CharKey(platform::kKeyEscape));
  hosts::AppendTypedText(utf8, hosts::current->keys);
  hosts::current->keys.push_back(platform::CharKey(platform::kKeyEnter));
}

// The page starts a new run: the program in progress ends.
EMSCRIPTEN_KEEPALIVE void morvandia_end_run() {
  if (hosts::current) hosts::current->end_requested = true;
}

// The size of the picture on an output of the given device pixels, as
// width * 65536 + height.
EMSCRIPTEN_KEEPALIVE int morvandia_picture_size(int width_px, int height_px) {
  const hosts::PixelArea place = hosts::PlaceSharpPicture(width_px, height_px);
  return place.width * 65536 + place.height;
}
}
