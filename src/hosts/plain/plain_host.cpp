// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/plain/plain_host.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "hosts/system/interrupt_signals.h"
#include "hosts/system/key_sequences.h"
#include "hosts/system/system_facts.h"
#include "platform/cp437.h"
#include "platform/program_exit.h"
#include "posix/flushed_output.h"

namespace hosts {
namespace {

using platform::KeyEvent;

volatile std::sig_atomic_t break_requested = 0;

void OnInterrupt(int) { break_requested = 1; }

KeyEvent Char(uint8_t code) { return {KeyEvent::Kind::Key, platform::CharKey(code)}; }
KeyEvent Extended(uint8_t scan) { return {KeyEvent::Kind::Key, platform::ExtendedKey(scan)}; }

}  // namespace

struct PlainHost::State {
  int fd;
  std::FILE* output;
  PlainTexts texts;
  std::string pending;  // bytes read but not yet turned into keys
  bool ended = false;
  bool reader_gone = false;      // the output's pipe has no reader left
  bool line_open = false;        // keys of the current line were taken, not its end
  bool any_key_awaited = false;  // the next read takes its key's whole line
  uint64_t now_us = 0;
  std::array<struct sigaction, kInterruptSignals.size()> previous_interrupts{};

  bool OutputLost() const { return reader_gone || std::ferror(output); }

  // Waits until input comes or the output's reader goes (false then: the
  // game's answers would reach no one); a break interrupts the wait.
  bool AwaitInput() {
    const int output_fd = fileno(output);
    pollfd watched[2] = {{fd, POLLIN, 0}, {output_fd, 0, 0}};
    if (poll(watched, output_fd >= 0 ? 2 : 1, -1) > 0 && (watched[1].revents & POLLERR)) {
      reader_gone = true;
    }
    return !reader_gone;
  }

  // Makes sure at least `count` bytes are pending; false at end of input,
  // when a break interrupts the read, or once the output is lost.
  bool Fill(size_t count) {
    while (pending.size() < count && !ended) {
      if (OutputLost() || !AwaitInput()) {
        ended = true;
        break;
      }
      if (break_requested) return false;
      char buffer[4096];
      ssize_t got = read(fd, buffer, sizeof buffer);
      if (got > 0) {
        pending.append(buffer, static_cast<size_t>(got));
      } else if (got < 0 && errno == EINTR) {
        if (break_requested) return false;
      } else {
        ended = true;
      }
    }
    return pending.size() >= count;
  }

  char Take() {
    char ch = pending.front();
    pending.erase(0, 1);
    return ch;
  }

  // Takes a line end, if one is next: a line feed, a carriage return, or a
  // carriage return and a line feed together.
  bool TakeLineEnd() {
    if (pending.empty()) return false;
    if (pending.front() == '\n') {
      Take();
      line_open = false;
      return true;
    }
    if (pending.front() != '\r') return false;
    Take();
    if (Fill(1) && pending.front() == '\n') Take();
    line_open = false;
    return true;
  }

  // Drops what is left of the current line, its end included; a break
  // stops at once.
  void TakeRestOfLine() {
    while (line_open && Fill(1)) {
      if (!TakeLineEnd()) Take();
    }
  }

  // The extended key of the terminal's escape sequence that the pending
  // bytes start with, taken from them. Bytes are awaited only while they
  // may still make a sequence, so an ESC before a line end waits for no more.
  std::optional<uint8_t> TakeKeySequence() {
    for (size_t length = 2; Fill(length); ++length) {
      const std::string_view head(pending.data(), length);
      bool may_grow = false;
      for (const KeySequence& sequence : KeySequences()) {
        if (sequence.bytes == head) {
          pending.erase(0, length);
          return sequence.scan;
        }
        may_grow = may_grow || sequence.bytes.starts_with(head);
      }
      if (!may_grow) break;
    }
    return std::nullopt;
  }

  // The escape sequences of terminals and scripts are extended keys. Any
  // other ESC is the Esc key, and the next byte is left for the next read,
  // except a line end: a terminal sends nothing before Enter, so an ESC that
  // ends its line is the Esc key alone (leaving a help text must not also
  // choose in the menu that follows it).
  KeyEvent Escape() {
    if (std::optional<uint8_t> scan = TakeKeySequence()) return Extended(*scan);
    Take();
    TakeLineEnd();
    return Char(platform::kKeyEscape);
  }

  KeyEvent Next() {
    for (;;) {
      if (!Fill(1)) {
        if (break_requested) {
          break_requested = 0;
          return {KeyEvent::Kind::Break, {}};
        }
        return {KeyEvent::Kind::EndOfInput, {}};
      }
      unsigned char lead = static_cast<unsigned char>(pending.front());
      if (TakeLineEnd()) return Char(platform::kKeyEnter);
      line_open = true;
      if (lead == 0x1B) return Escape();
      size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      Fill(length);
      size_t pos = 0;
      std::optional<char32_t> ch = platform::DecodeUtf8(pending, pos);
      if (!ch) {
        Take();  // not UTF-8: skipped
        continue;
      }
      pending.erase(0, pos);
      if (auto code = platform::UnicodeToCp437(*ch)) return Char(*code);
      // A character the game cannot show is dropped.
    }
  }
};

PlainHost::PlainHost(int input_fd, std::FILE* output, PlainTexts texts) : state_(std::make_unique<State>()) {
  state_->fd = input_fd;
  state_->output = output;
  state_->texts = std::move(texts);
  break_requested = 0;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < kInterruptSignals.size(); ++i) {
    sigaction(kInterruptSignals[i], &action, &state_->previous_interrupts[i]);
  }
}

PlainHost::~PlainHost() {
  for (size_t i = 0; i < kInterruptSignals.size(); ++i) {
    sigaction(kInterruptSignals[i], &state_->previous_interrupts[i], nullptr);
  }
}

void PlainHost::Present(const platform::TextScreen&) {}

platform::KeyEvent PlainHost::ReadKey() {
  if (state_->OutputLost()) return {KeyEvent::Kind::EndOfInput, {}};
  platform::KeyEvent event = state_->Next();
  if (state_->any_key_awaited && event.kind == KeyEvent::Kind::Key) state_->TakeRestOfLine();
  state_->any_key_awaited = false;
  return event;
}

void PlainHost::Awaiting(const platform::Awaited& awaited) {
  if (awaited.kind != platform::Awaited::Kind::Key) return;
  posix::WriteFlushed(state_->output, state_->texts.any_key + "\n");
  state_->any_key_awaited = true;
}

bool PlainHost::KeyWaiting() { return false; }

bool PlainHost::TakeBreak() {
  if (state_->OutputLost()) platform::EndProgram(1);
  if (!break_requested) return false;
  break_requested = 0;
  return true;
}

void PlainHost::WaitMs(uint32_t delay_ms) { state_->now_us += uint64_t{delay_ms} * 1000; }
uint64_t PlainHost::NowUs() { return state_->now_us; }
void PlainHost::ToneOn(uint16_t) {}
void PlainHost::ToneOff() {}
platform::TimeOfDay PlainHost::LocalTime() { return SystemLocalTime(); }
uint64_t PlainHost::FreeMemoryBytes() { return SystemFreeMemoryBytes(); }
platform::DisplayFacts PlainHost::Display() { return {}; }

bool PlainHost::OutputLost() const { return state_->OutputLost(); }

}  // namespace hosts
