// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/terminal/terminal_host.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/audio/speaker_output.h"
#include "hosts/system/system_facts.h"
#include "hosts/system/wait_deadline.h"
#include "hosts/terminal/glyphs.h"
#include "hosts/terminal/key_translation.h"
#include "hosts/terminal/screen_text.h"
#include "hosts/terminal/terminal_colors.h"
#include "hosts/terminal/terminal_refusal.h"
#include "hosts/terminal/terminal_signals.h"
#include "platform/cp437.h"
#include "posix/write_all.h"

namespace hosts {
namespace {

using platform::KeyEvent;
using platform::kScreenColumns;
using platform::kScreenRows;
using platform::TextScreen;

// Runs the text screen on curses for one terminal. Presented screens are kept and compared with
// what the terminal shows, so only changed cells are drawn, while a resize starts the drawing
// afresh. Keys and signals come in through Poll, which fills a key queue and a break flag that
// ReadKey, WaitMs and TakeBreak consume. The public methods at the end mostly hand over to State,
// whose constructor and destructor start and end curses.
constexpr int kEscapeDelayMs = 25;
// A poll's timeout that only takes what has already arrived.
constexpr timespec kNoWait{};
// How old the last look at the input may be when a break is asked for: a
// poll is a system call, and a replay asks between every two commands. A
// signal is noted at once without one.
constexpr uint64_t kBreakPollIntervalNs = 2'000'000;

// Hyphens and case are ignored, because systems spell the codeset differently: "UTF-8" and "utf8"
// both compare as "utf8".
bool IsUtf8(const char* codeset) {
  std::string name;
  for (const char* c = codeset; *c; ++c) {
    if (*c != '-') name += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  }
  return name == "utf8";
}

// A NO_COLOR that is set but empty counts as not set.
bool WantsColor() {
  const char* no_color = std::getenv("NO_COLOR");
  return no_color == nullptr || *no_color == '\0';
}

// The terminal's codes that end what curses started (attributes, cursor
// visibility, keypad mode, the alternate screen), for a crash to send.
std::string LeavingSequence() {
  std::string sequence;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    const char* code = tigetstr(name);
    // tigetstr gives null for a capability the terminal lacks and -1 for a name that is no string
    // capability; neither may be appended. It needs a terminal already loaded, so this runs after
    // newterm.
    if (code != nullptr && code != reinterpret_cast<const char*>(-1)) sequence += code;
  }
  return sequence;
}

// The results are the levels of curs_set: 0 invisible, 1 normal, 2 very visible.
int CursorVisibility(platform::CursorShape shape) {
  switch (shape) {
    case platform::CursorShape::Underline:
      return 1;
    case platform::CursorShape::Block:
      return 2;
    case platform::CursorShape::Hidden:
      return 0;
  }
  return 1;
}

// Words of `text` in lines of at most `width` characters; a longer word is
// cut.
std::vector<std::string> WrapWords(std::string_view text, int width) {
  std::vector<std::string> lines(1);
  // At least 1, since a limit of 0 would cut nothing off a word and the loop below would not end.
  size_t limit = static_cast<size_t>(std::max(width, 1));
  size_t start = 0;
  while (start < text.size()) {
    // Without a further space find gives npos, so the word runs to the end of the text and `start`
    // then ends the loop.
    size_t end = std::min(text.find(' ', start), text.size());
    std::string word(text.substr(start, end - start));
    start = end + 1;
    // With a limit of 10, a word of 23 characters gives lines of 10 and 10; the last 3 do not fit
    // after a full line and start their own.
    while (word.size() > limit) {
      lines.push_back(word.substr(0, limit));
      word.erase(0, limit);
    }
    std::string& line = lines.back();
    if (line.empty()) {
      line = word;
    } else if (line.size() + 1 + word.size() <= limit) {
      line += " " + word;
    } else {
      lines.push_back(word);
    }
  }
  return lines;
}

}  // namespace

// The order of the members matters: they are built from top to bottom, so `unicode` is known
// before the glyph tables, and `signals` is in place before curses. They are destroyed in reverse
// after the destructor's body, so `signals` outlives the end of curses.
struct TerminalHost::State {
  explicit State(const TerminalOptions& options);
  ~State();

  void Present(const TextScreen& screen);
  const GlyphTable& GlyphsOf(platform::ScreenFont font) const {
    return font == platform::ScreenFont::Console ? console_glyphs : standard_glyphs;
  }
  KeyEvent ReadKey();
  void WaitMs(uint32_t delay_ms);
  // Takes the input and the signals that arrived within `timeout` (nullptr:
  // blocks until something arrives).
  void Poll(const timespec* timeout);
  // Poll(&kNoWait) when the last poll is older than kBreakPollIntervalNs;
  // otherwise only the signals that arrived are taken.
  void PollIfStale();
  bool TakeBreak();

  void ReadInput();
  void TakeSignals();
  // Starts afresh on the terminal's present size: the screen, or the request
  // to enlarge the terminal.
  void FitToTerminal();
  // Draws the cells of `presented` that the terminal does not show yet, and
  // the cursor.
  void Draw();
  void DrawCell(int y, int x, platform::Cell cell, const GlyphTable& glyphs);
  void DrawTooSmall();

  int input_fd;
  int output_fd;
  bool unicode;
  std::string too_small_text;
  GlyphTable standard_glyphs;
  GlyphTable console_glyphs;
  TerminalSignals signals;  // before curses starts, so that curses leaves them alone
  std::FILE* input = nullptr;
  std::FILE* output = nullptr;
  SCREEN* curses = nullptr;
  ColorDepth depth = ColorDepth::Monochrome;
  std::optional<ColorPairs> pairs;

  TextScreen presented;             // the screen last presented
  std::optional<TextScreen> shown;  // what the terminal shows, when it shows the screen
  bool too_small = false;

  // Keys read but not yet asked for. A break is kept apart from them, so it overtakes those typed
  // before it.
  std::deque<platform::Key> keys;
  bool break_pending = false;
  // Set once the input hangs up or fails; Poll then no longer watches it.
  bool input_ended = false;

  uint64_t start_ns = MonotonicNs();
  uint64_t last_poll_ns = 0;
  WaitDeadline deadline;
  std::unique_ptr<SpeakerOutput> speaker;
};

// The locale is set before the codeset is asked for, and before curses, which draws by it. Every
// refusal throws before the terminal's modes are changed.
TerminalHost::State::State(const TerminalOptions& options)
    : input_fd(options.input_fd),
      output_fd(options.output_fd),
      unicode((std::setlocale(LC_ALL, ""), IsUtf8(nl_langinfo(CODESET)))),
      too_small_text(options.texts.too_small),
      standard_glyphs(MakeGlyphTable(unicode)),
      console_glyphs(options.console_font_unicode ? MakeGlyphTable(unicode, options.console_font_unicode)
                                                  : standard_glyphs) {
  // Read before curses changes the modes, as these are what a crash must restore.
  termios shell_modes{};
  if (!isatty(input_fd) || !isatty(output_fd) || tcgetattr(input_fd, &shell_modes) != 0) {
    throw std::runtime_error(options.texts.no_terminal);
  }
  if (std::optional<std::string> refusal = TerminalRefusal(output_fd, options.texts)) {
    throw std::runtime_error(*refusal);
  }
  // Curses gets duplicates, so closing the streams leaves the caller's descriptors open; the
  // destructor still writes to `output_fd` afterwards.
  input = fdopen(dup(input_fd), "r");
  output = fdopen(dup(output_fd), "w");
  if (input && output) curses = newterm(nullptr, output, input);
  if (curses == nullptr) {
    // The destructor does not run when the constructor throws, so the streams are closed here.
    if (input) std::fclose(input);
    if (output) std::fclose(output);
    throw std::runtime_error(options.texts.unusable);
  }
  set_term(curses);
  // Ctrl+C arrives as a character instead of raising SIGINT, and TranslateKey makes the break of
  // it.
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  DefineKeySequences();
  // get_wch returns ERR as soon as nothing is left, which ends the loop of ReadInput; the blocking
  // is done by ppoll alone.
  nodelay(stdscr, TRUE);
  // An Esc that no further byte of a sequence follows within this time is the Esc key itself.
  set_escdelay(kEscapeDelayMs);
  // Lets curses scroll the game window with the terminal's own scrolling.
  idlok(stdscr, TRUE);
  if (WantsColor() && has_colors()) {
    start_color();
    // COLORS is valid only after start_color. A terminal of 256 colours without `dos_palette`
    // falls through to Sixteen; one of fewer than 8 stays monochrome and gets no pairs.
    if (COLORS >= 256 && options.dos_palette) {
      depth = ColorDepth::Palette256;
    } else if (COLORS >= 16) {
      depth = ColorDepth::Sixteen;
    } else if (COLORS >= 8) {
      depth = ColorDepth::Eight;
    }
    if (depth != ColorDepth::Monochrome) pairs.emplace(COLOR_PAIRS);
  }
  signals.SetCrashRestore(input_fd, output_fd, shell_modes, LeavingSequence());
  FitToTerminal();
  speaker = SpeakerOutput::Open(options.mute);
}

// endwin comes first, so that the text of the last screen goes to the restored terminal and not to
// the one curses is about to leave.
TerminalHost::State::~State() {
  endwin();
  delscreen(curses);
  std::fclose(input);
  std::fclose(output);
  posix::WriteAll(output_fd, ScreenText(presented, GlyphsOf(presented.font)), {});
}

void TerminalHost::State::Present(const TextScreen& screen) {
  // A resize is handled first, since it resets `shown` and may change `too_small`, which the next
  // line tests.
  TakeSignals();
  if (!too_small && shown && screen == *shown) return;
  // Kept even while the terminal is too small, so that FitToTerminal can draw it once there is
  // room.
  presented = screen;
  if (!too_small) Draw();
}

void TerminalHost::State::Draw() {
  // Centres the screen: 30 lines of 100 columns give top 2 and left 10.
  int top = (LINES - kScreenRows) / 2;
  int left = (COLS - kScreenColumns) / 2;
  const GlyphTable& glyphs = GlyphsOf(presented.font);
  // Another font changes every glyph.
  if (shown && shown->font != presented.font) shown.reset();
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      platform::Cell cell = presented.At(column, row);
      if (!shown || shown->At(column, row) != cell) {
        DrawCell(top + row, left + column, cell, glyphs);
      }
    }
  }
  shown = presented;
  int visibility = CursorVisibility(presented.cursor_shape);
  // A terminal may lack the very visible cursor; the block then becomes the normal one.
  if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
  // Placed last, because drawing cells moves curses' cursor too. A position off the screen is held
  // at its edge.
  move(top + std::clamp(presented.cursor_row, 0, kScreenRows - 1),
       left + std::clamp(presented.cursor_column, 0, kScreenColumns - 1));
  refresh();
}

void TerminalHost::State::DrawCell(int y, int x, platform::Cell cell, const GlyphTable& glyphs) {
  CellStyle style = StyleOf(cell.attr, depth);
  wchar_t text[2] = {style.hidden ? L' ' : glyphs[cell.ch], L'\0'};
  attr_t attrs = (style.bold ? A_BOLD : A_NORMAL) | (style.reverse ? A_REVERSE : A_NORMAL);
  // Without colours the pair is 0, the terminal's default.
  short pair = pairs ? pairs->PairOf(style) : 0;
  cchar_t look{};
  setcchar(&look, text, attrs, pair, nullptr);
  mvadd_wch(y, x, &look);
}

void TerminalHost::State::DrawTooSmall() {
  // One byte per character from here on, so that string sizes are widths in cells and each byte
  // indexes the glyph table.
  std::string message = platform::Cp437FromUtf8(too_small_text);
  std::vector<std::string> lines = WrapWords(message, COLS);
  int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  for (size_t i = 0; i < lines.size(); ++i) {
    int left = std::max(0, (COLS - static_cast<int>(lines[i].size())) / 2);
    for (size_t j = 0; j < lines[i].size(); ++j) {
      DrawCell(top + static_cast<int>(i), left + static_cast<int>(j),
               {static_cast<uint8_t>(lines[i][j]), 0x07}, standard_glyphs);
    }
  }
  curs_set(0);
  refresh();
}

void TerminalHost::State::FitToTerminal() {
  winsize size{};
  // When the size cannot be read or is zero, curses keeps the one it has.
  if (ioctl(output_fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  too_small = LINES < kScreenRows || COLS < kScreenColumns;
  // The terminal may have moved what it showed: everything is drawn anew.
  erase();
  // Makes the next refresh clear the terminal and send every cell, whatever curses believes is
  // there.
  clearok(curscr, TRUE);
  shown.reset();
  if (too_small) {
    DrawTooSmall();
  } else {
    Draw();
  }
}

// An interrupt only sets the flag, but a resize redraws at once, so callers must expect `shown`
// and `too_small` to change.
void TerminalHost::State::TakeSignals() {
  TerminalSignals::Arrived arrived = signals.Take();
  if (arrived.interrupt) break_pending = true;
  if (arrived.resize) FitToTerminal();
}

void TerminalHost::State::ReadInput() {
  wint_t code = 0;
  int status;
  while ((status = get_wch(&code)) != ERR) {
    std::optional<KeyEvent> event = TranslateKey(status == KEY_CODE_YES, code);
    // A key without a PC code is dropped, and the reading goes on.
    if (!event) continue;
    if (event->kind == KeyEvent::Kind::Break) {
      break_pending = true;
    } else {
      keys.push_back(event->key);
    }
  }
}

void TerminalHost::State::Poll(const timespec* timeout) {
  // poll ignores a negative descriptor, so an ended input cannot wake it again and again; signals
  // still do.
  pollfd watched[2] = {{input_ended ? -1 : input_fd, POLLIN, 0}, {signals.WakeFd(), POLLIN, 0}};
  // A signal can interrupt ppoll, which then returns -1 with nothing to examine; the signal is
  // taken below all the same.
  if (ppoll(watched, 2, timeout, nullptr) > 0) {
    if (watched[1].revents & POLLIN) signals.EmptyWakeFd();
    // Read before the end is noted, so that keys typed just before a hang-up still reach the
    // queue.
    if (watched[0].revents & POLLIN) ReadInput();
    if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) input_ended = true;
  }
  TakeSignals();
  last_poll_ns = MonotonicNs();
}

void TerminalHost::State::PollIfStale() {
  if (MonotonicNs() - last_poll_ns >= kBreakPollIntervalNs) {
    Poll(&kNoWait);
  } else {
    TakeSignals();
  }
}

// Breaks that arrive before this call count as one, and taking it clears the flag.
bool TerminalHost::State::TakeBreak() {
  bool pending = break_pending;
  break_pending = false;
  return pending;
}

// The first poll does not block; it lets a break that has just arrived go ahead of queued keys.
// The end of the input is reported only when the queue is empty.
KeyEvent TerminalHost::State::ReadKey() {
  Poll(&kNoWait);
  for (;;) {
    if (TakeBreak()) return {KeyEvent::Kind::Break, {}};
    if (!keys.empty()) {
      platform::Key key = keys.front();
      keys.pop_front();
      return {KeyEvent::Kind::Key, key};
    }
    if (input_ended) return {KeyEvent::Kind::EndOfInput, {}};
    Poll(nullptr);
  }
}

void TerminalHost::State::WaitMs(uint32_t delay_ms) {
  // Two waits of 10 ms, the first asked for at 100 ms, end at 110 and 120 ms, even if the second
  // is asked for at 111.
  uint64_t end_ns = deadline.Next(MonotonicNs(), delay_ms);
  for (;;) {
    uint64_t now_ns = MonotonicNs();
    // The break is left pending for TakeBreak or ReadKey to report; until then further waits end
    // at once.
    if (break_pending) {
      deadline.EndedAt(now_ns);
      return;
    }
    if (now_ns >= end_ns) return;
    timespec left = TimespecOfNs(end_ns - now_ns);
    // A key or a resize ends this poll early, so the time left is worked out anew on each round.
    Poll(&left);
  }
}

TerminalHost::TerminalHost(const TerminalOptions& options) : state_(std::make_unique<State>(options)) {}

TerminalHost::~TerminalHost() = default;

void TerminalHost::Present(const platform::TextScreen& screen) { state_->Present(screen); }

platform::KeyEvent TerminalHost::ReadKey() { return state_->ReadKey(); }

// Tells of keys only; a break found by this poll stays pending for TakeBreak.
bool TerminalHost::KeyWaiting() {
  state_->Poll(&kNoWait);
  return !state_->keys.empty();
}

bool TerminalHost::TakeBreak() {
  state_->PollIfStale();
  return state_->TakeBreak();
}

void TerminalHost::WaitMs(uint32_t delay_ms) { state_->WaitMs(delay_ms); }

// Microseconds since the host was made, which also time the speaker's tones.
uint64_t TerminalHost::NowUs() { return (MonotonicNs() - state_->start_ns) / 1000; }

void TerminalHost::ToneOn(uint16_t freq_hz) { state_->speaker->ToneOn(NowUs(), freq_hz); }
void TerminalHost::ToneOff() { state_->speaker->ToneOff(NowUs()); }

platform::TimeOfDay TerminalHost::LocalTime() { return SystemLocalTime(); }
uint64_t TerminalHost::FreeMemoryBytes() { return SystemFreeMemoryBytes(); }

platform::DisplayFacts TerminalHost::Display() {
  platform::DisplayFacts facts;
  facts.color = state_->depth != ColorDepth::Monochrome;
  // The PC's text modes: 3 in colour, 7 monochrome.
  facts.video_mode = facts.color ? 3 : 7;
  return facts;
}

}  // namespace hosts
