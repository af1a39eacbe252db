// SPDX-License-Identifier: GPL-2.0-or-later
#include "pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/cp437.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kLeaveAlternateScreen = "\x1b[?1049l";

// Never negative, because poll takes a negative timeout as waiting for ever. Less than a
// millisecond counts as none left.
int MillisecondsLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<int64_t>(left.count(), 0));
}

// How much of the end of `bytes` could begin `marker`.
size_t PartialMarkerAtEnd(std::string_view bytes, std::string_view marker) {
  // Tries the longest ending first, and at most one byte less than the marker, since Feed has
  // already taken out the whole ones. Bytes that end in "\x1b[?10" give 5.
  for (size_t length = std::min(bytes.size(), marker.size() - 1); length > 0; --length) {
    if (marker.starts_with(bytes.substr(bytes.size() - length))) return length;
  }
  return 0;
}

// Gives -1 both for the terminal's default colour and for a direct RGB one. The caller tests for
// the default, as foreground and background have different flags for it.
int PaletteIndex(const VTermColor& color, bool is_default) {
  if (is_default || !VTERM_COLOR_IS_INDEXED(&color)) return -1;
  return color.indexed.idx;
}

}  // namespace

PtyTerminal::PtyTerminal(int columns, int rows) : columns_(columns), rows_(rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  // The size is set as the pair is opened, so the program finds it right from its first query.
  if (openpty(&terminal_side_, &program_side_, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("openpty failed");
  }
  // Keeps the terminal side out of the program that Start executes.
  fcntl(terminal_side_, F_SETFD, FD_CLOEXEC);
  vterm_ = vterm_new(rows, columns);
  vterm_set_utf8(vterm_, 1);
  // What the emulator sends, replies to queries as well as the keys of Press, goes through this
  // callback to the program's input.
  vterm_output_set_callback(vterm_, OnTerminalReply, this);
  screen_ = vterm_obtain_screen(vterm_);
  vterm_screen_enable_altscreen(screen_, 1);
  callbacks_.settermprop = OnTermProp;
  vterm_screen_set_callbacks(screen_, &callbacks_, this);
  // Comes after the callbacks are set, so that properties changed by the reset reach OnTermProp.
  vterm_screen_reset(screen_, 1);
}

PtyTerminal::~PtyTerminal() {
  // WaitForExit sets child_ to -1 once it has reaped the program, so a process number that may
  // have been reused is not signalled.
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (program_side_ >= 0) close(program_side_);
  close(terminal_side_);
  vterm_free(vterm_);
}

void PtyTerminal::Start(const std::vector<std::string>& command,
                        const std::vector<std::string>& environment) {
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  child_ = fork();
  if (child_ == 0) {
    // Only the leader of a session without a terminal can take one as its controlling terminal, so
    // setsid comes before the ioctl.
    setsid();
    ioctl(program_side_, TIOCSCTTY, 0);
    for (int fd = 0; fd < 3; ++fd) dup2(program_side_, fd);
    // A descriptor up to 2 is now one of the standard streams and must stay open.
    if (program_side_ > 2) close(program_side_);
    // LC_ALL and LC_CTYPE would outrank the LANG set below, and LINES and COLUMNS could hide the
    // real terminal size from curses.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "NO_COLOR", "LINES", "COLUMNS"}) unsetenv(name);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    // These come last, so a test can override the settings above. putenv keeps the pointer itself,
    // which stays valid in the child until execv.
    for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
    execv(arguments[0], arguments.data());
    // Leaves without running the exit handlers copied from the test process; 127 is what shells
    // report for a command that cannot be run.
    _exit(127);
  }
  // The program holds the only copy now, so its end closes the terminal.
  close(program_side_);
  program_side_ = -1;
}

// Takes over a child that already has the program side. The destructor will kill and reap it, and
// this copy is closed so that the child's end can close the terminal.
void PtyTerminal::Adopt(pid_t child) {
  child_ = child;
  close(program_side_);
  program_side_ = -1;
}

void PtyTerminal::Type(std::string_view utf8) {
  // A write may take only part of the bytes, so the rest is offered again.
  while (!utf8.empty()) {
    ssize_t written = write(terminal_side_, utf8.data(), utf8.size());
    if (written <= 0) return;
    utf8.remove_prefix(static_cast<size_t>(written));
  }
}

// The emulator chooses the bytes, as they depend on the modes the program has set, and
// OnTerminalReply types them.
void PtyTerminal::Press(VTermKey key) { vterm_keyboard_key(vterm_, key, VTERM_MOD_NONE); }

void PtyTerminal::Resize(int columns, int rows) {
  // Output already waiting was drawn for the old size, so it is fed before the size changes. The
  // emulator is resized before the ioctl, whose SIGWINCH makes the program redraw.
  Drain();
  columns_ = columns;
  rows_ = rows;
  vterm_set_size(vterm_, rows, columns);
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(terminal_side_, TIOCSWINSZ, &size);
}

void PtyTerminal::Signal(int signal_number) { kill(child_, signal_number); }

// The terminal side reads the program side's modes.
bool PtyTerminal::Echoes() const {
  termios modes{};
  return tcgetattr(terminal_side_, &modes) == 0 && (modes.c_lflag & ECHO) != 0;
}

bool PtyTerminal::ReadsLines() const {
  termios modes{};
  return tcgetattr(terminal_side_, &modes) == 0 && (modes.c_lflag & ICANON) != 0;
}

bool PtyTerminal::ReadOnce(std::chrono::milliseconds wait) {
  pollfd output{terminal_side_, POLLIN, 0};
  // A timeout is not the end of the output; false is kept for a closed terminal, where Linux fails
  // the read with EIO.
  if (poll(&output, 1, static_cast<int>(wait.count())) <= 0) return true;
  char buffer[8192];
  ssize_t got = read(terminal_side_, buffer, sizeof buffer);
  if (got > 0) {
    Feed(std::string_view(buffer, static_cast<size_t>(got)));
    return true;
  }
  return got < 0 && (errno == EINTR || errno == EAGAIN);
}

void PtyTerminal::Feed(std::string_view bytes) {
  unfed_ += bytes;
  // The alternate screen is looked at just before the program leaves it.
  size_t leave;
  while ((leave = unfed_.find(kLeaveAlternateScreen)) != std::string::npos) {
    // Three steps in this order: feed what precedes the sequence, copy the rows, then feed the
    // sequence itself, after which the alternate screen is no longer shown.
    vterm_input_write(vterm_, unfed_.data(), leave);
    left_alternate_.clear();
    for (int row = 0; row < rows_; ++row) left_alternate_.push_back(Row(row));
    vterm_input_write(vterm_, unfed_.data() + leave, kLeaveAlternateScreen.size());
    unfed_.erase(0, leave + kLeaveAlternateScreen.size());
  }
  // A read can end inside the sequence. Its possible beginning is held back until the next Feed,
  // or the emulator would leave the alternate screen before the rows are copied.
  size_t held = PartialMarkerAtEnd(unfed_, kLeaveAlternateScreen);
  vterm_input_write(vterm_, unfed_.data(), unfed_.size() - held);
  unfed_.erase(0, unfed_.size() - held);
}

void PtyTerminal::Drain() {
  while (!program_gone_) {
    pollfd output{terminal_side_, POLLIN, 0};
    // ReadOnce returns true with or without data, so this poll is what ends the loop when nothing
    // is waiting.
    if (poll(&output, 1, 0) <= 0) return;
    program_gone_ = !ReadOnce(std::chrono::milliseconds(0));
  }
}

bool PtyTerminal::WaitUntil(const std::function<bool()>& done) {
  Clock::time_point deadline = Clock::now() + kPatience;
  while (!done()) {
    int left = MillisecondsLeft(deadline);
    // Asks once more at the deadline or after the program's end, so the answer is the latest one.
    if (left == 0 || program_gone_) return done();
    program_gone_ = !ReadOnce(std::chrono::milliseconds(left));
  }
  return true;
}

bool PtyTerminal::WaitForText(std::string_view utf8) {
  return WaitUntil([&] { return Text().find(utf8) != std::string::npos; });
}

std::optional<int> PtyTerminal::WaitForExit() {
  Clock::time_point deadline = Clock::now() + kPatience;
  // Output is read to its end before the wait, as a program blocked on a full terminal could not
  // exit. Both loops share one deadline.
  while (!program_gone_ && MillisecondsLeft(deadline) > 0) {
    program_gone_ = !ReadOnce(std::chrono::milliseconds(MillisecondsLeft(deadline)));
  }
  for (;;) {
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) == child_) {
      child_ = -1;
      // The shells' convention: a program ended by SIGKILL, signal 9, gives 137.
      if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
      return WEXITSTATUS(status);
    }
    if (MillisecondsLeft(deadline) == 0) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

PtyTerminal::Look PtyTerminal::At(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
  Look look;
  // A cell can hold a character with combining marks; a zero ends the list unless it is full.
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
    platform::AppendUtf8(look.text, cell.chars[i]);
  }
  // An empty cell counts as a space, so that later text in the row keeps its column.
  if (look.text.empty()) look.text.push_back(' ');
  look.foreground = PaletteIndex(cell.fg, VTERM_COLOR_IS_DEFAULT_FG(&cell.fg));
  look.background = PaletteIndex(cell.bg, VTERM_COLOR_IS_DEFAULT_BG(&cell.bg));
  look.bold = cell.attrs.bold;
  look.reverse = cell.attrs.reverse;
  return look;
}

std::string PtyTerminal::Row(int row) const {
  std::string text;
  for (int column = 0; column < columns_; ++column) text += At(column, row).text;
  // In a blank row the search gives npos, and adding 1 wraps it to 0, so the whole row is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string PtyTerminal::Text() const {
  std::string text;
  for (int row = 0; row < rows_; ++row) text += Row(row) + "\n";
  return text;
}

VTermPos PtyTerminal::Cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position;
}

// `self` is the object that the constructor registered. Returning 1 tells the emulator that the
// property was accepted.
int PtyTerminal::OnTermProp(VTermProp prop, VTermValue* value, void* self) {
  auto* terminal = static_cast<PtyTerminal*>(self);
  if (prop == VTERM_PROP_CURSORVISIBLE) terminal->cursor_visible_ = value->boolean;
  if (prop == VTERM_PROP_CURSORBLINK) terminal->cursor_blinking_ = value->boolean;
  if (prop == VTERM_PROP_ALTSCREEN) terminal->alternate_screen_ = value->boolean;
  return 1;
}

void PtyTerminal::OnTerminalReply(const char* bytes, size_t length, void* self) {
  static_cast<PtyTerminal*>(self)->Type(std::string_view(bytes, length));
}
