// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace hosts {

// The tests' host: keys come from a script, waits advance a virtual clock,
// tone events are recorded with their virtual times, and the time of day,
// free memory and display facts are whatever the test sets.
class HeadlessHost : public platform::Host {
 public:
  struct ToneEvent {
    uint64_t time_us;
    uint16_t freq_hz;  // 0: the speaker was switched off
    friend bool operator==(const ToneEvent&, const ToneEvent&) = default;
  };
  // How far a replay had come when it last told the host.
  struct ReplayStep {
    uint64_t done;
    uint64_t total;
    friend bool operator==(const ReplayStep&, const ReplayStep&) = default;
  };

  // Queues keys for later reads. Text is code page 437; '\r' is Enter.
  void TypeKeys(std::string_view cp437);
  void PressKey(platform::Key key);
  // Queues a Ctrl+Break, delivered when the queue reaches it.
  void PressBreak();
  // A Ctrl+Break pressed while a replay runs: when it tells that it has
  // carried out `done` commands.
  void PressBreakInReplay(uint64_t done) { break_in_replay_ = done; }
  // The last step a replay told, and how many it told in all.
  ReplayStep LastReplayStep() const { return last_replay_step_; }
  uint64_t ReplaySteps() const { return replay_steps_; }

  // What the program told it, in order: what it waited for, its status
  // (the word and the place) and the line being edited, code page 437.
  struct Status {
    std::string word;
    std::string place;
    friend bool operator==(const Status&, const Status&) = default;
  };
  std::vector<platform::Awaited> waits;
  std::vector<Status> statuses;
  std::vector<std::string> edited_lines;

  const std::vector<ToneEvent>& Tones() const { return tones_; }
  void ClearTones() { tones_.clear(); }
  int Presents() const { return presents_; }

  // Queued keys are type-ahead for blocking reads only, as a script types
  // them; when set, they are also reported as waiting (pressed while the
  // program is busy, for instance during typed-out text).
  bool report_waiting_keys = false;
  platform::TimeOfDay time_of_day{10, 0, 0};
  uint64_t free_memory_bytes = 1u << 30;
  platform::DisplayFacts display{};

  void Present(const platform::TextScreen& screen) override;
  platform::KeyEvent ReadKey() override;
  bool KeyWaiting() override;
  bool TakeBreak() override;
  void ReplayProgress(uint64_t done, uint64_t total) override;
  void WaitMs(uint32_t delay_ms) override;
  uint64_t NowUs() override { return now_us_; }
  void ToneOn(uint16_t freq_hz) override;
  void ToneOff() override;
  platform::TimeOfDay LocalTime() override { return time_of_day; }
  uint64_t FreeMemoryBytes() override { return free_memory_bytes; }
  platform::DisplayFacts Display() override { return display; }
  void Awaiting(const platform::Awaited& awaited) override { waits.push_back(awaited); }
  void StatusShown(std::string_view word, std::string_view place) override {
    statuses.push_back({std::string(word), std::string(place)});
  }
  void LineEdited(std::string_view line) override { edited_lines.emplace_back(line); }

 private:
  std::deque<platform::KeyEvent> keys_;
  std::vector<ToneEvent> tones_;
  uint64_t now_us_ = 0;
  int presents_ = 0;
  std::optional<uint64_t> break_in_replay_;
  bool replay_break_pending_ = false;
  ReplayStep last_replay_step_{};
  uint64_t replay_steps_ = 0;
};

}  // namespace hosts
