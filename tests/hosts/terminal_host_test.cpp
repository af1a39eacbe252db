// SPDX-License-Identifier: GPL-2.0-or-later
// The terminal host in this process, on a pseudo-terminal read through
// libvterm: the colours, the cursor and the keys as a real terminal shows
// and sends them.
#include "hosts/terminal/terminal_host.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "hosts/terminal/terminal_colors.h"
#include "pty_terminal.h"

namespace {

using platform::KeyEvent;

class TerminalHostTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "NO_COLOR", "LINES", "COLUMNS"}) unsetenv(name);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    host_ = std::make_unique<hosts::TerminalHost>(Options());
  }

  void TearDown() override {
    host_.reset();
    unsetenv("NO_COLOR");
  }

  hosts::TerminalOptions Options() const {
    hosts::TerminalOptions options;
    options.input_fd = terminal_.ProgramSide();
    options.output_fd = terminal_.ProgramSide();
    return options;
  }

  // Presents `screen` and reads the terminal until it shows it.
  void Show(platform::TextScreen screen) {
    screen.At(79, 24).ch = static_cast<uint8_t>('0' + shown_++ % 10);
    host_->Present(screen);
    std::string mark(1, static_cast<char>(screen.At(79, 24).ch));
    ASSERT_TRUE(terminal_.WaitUntil([&] { return terminal_.At(79, 24).text == mark; }));
  }

  PtyTerminal terminal_{80, 25};
  std::unique_ptr<hosts::TerminalHost> host_;
  int shown_ = 0;
};

TEST_F(TerminalHostTest, ShowsEveryForegroundOnEveryBackgroundInTheColoursChosen) {
  // The PC's colours as the 256-colour palette's entries nearest them, and
  // as the terminal's 16 (curses puts red where the PC puts blue).
  const int dos[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  struct Case {
    bool dos_palette;
    const int* expected;
  };
  const Case cases[] = {{true, dos}, {false, ansi}};
  platform::TextScreen screen;
  for (int attr = 0; attr < 256; ++attr) screen.cells[attr] = {'X', static_cast<uint8_t>(attr)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dos_palette ? "dos" : "ansi");
    host_.reset();
    hosts::TerminalOptions options = Options();
    options.dos_palette = c.dos_palette;
    host_ = std::make_unique<hosts::TerminalHost>(options);
    Show(screen);
    for (int attr = 0; attr < 256; ++attr) {
      PtyTerminal::Look look = terminal_.At(attr % 80, attr / 80);
      EXPECT_EQ(look.text, "X") << attr;
      EXPECT_EQ(look.foreground, c.expected[attr & 0x0F]) << attr;
      EXPECT_EQ(look.background, c.expected[attr >> 4]) << attr;
    }
  }
}

TEST_F(TerminalHostTest, WithoutTwoHundredFiftySixColoursTheTerminalsOwnAreKept) {
  host_.reset();
  setenv("TERM", "xterm", 1);  // eight colours
  host_ = std::make_unique<hosts::TerminalHost>(Options());
  platform::TextScreen screen;
  // The page, the typed text and the status bars; bright shows as bold.
  screen.cells[0] = {'X', 0x70};
  screen.cells[1] = {'X', 0x7F};
  screen.cells[2] = {'X', 0x38};
  Show(screen);
  EXPECT_EQ(terminal_.At(0, 0).foreground, 0);
  EXPECT_EQ(terminal_.At(0, 0).background, 7);
  EXPECT_EQ(terminal_.At(1, 0).foreground, 7);
  EXPECT_TRUE(terminal_.At(1, 0).bold);
  EXPECT_EQ(terminal_.At(2, 0).foreground, 0);
  EXPECT_EQ(terminal_.At(2, 0).background, 6);
}

TEST_F(TerminalHostTest, PutsTheCursorWhereTheScreenHasItInItsShape) {
  struct Case {
    platform::CursorShape shape;
    bool visible;
    bool blinking;  // the terminal's "very visible" cursor stands for the block
  };
  const Case cases[] = {{platform::CursorShape::Block, true, true},
                        {platform::CursorShape::Hidden, false, false},
                        {platform::CursorShape::Underline, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    platform::TextScreen screen;
    screen.cursor_column = 10 + static_cast<int>(c.shape);
    screen.cursor_row = 5;
    screen.cursor_shape = c.shape;
    Show(screen);
    EXPECT_EQ(terminal_.Cursor().col, screen.cursor_column);
    EXPECT_EQ(terminal_.Cursor().row, 5);
    EXPECT_EQ(terminal_.CursorVisible(), c.visible);
    if (c.visible) {
      EXPECT_EQ(terminal_.CursorBlinking(), c.blinking);
    }
  }
}

TEST_F(TerminalHostTest, KeysArriveAsThePcDeliversThem) {
  Show({});  // the terminal has taken the keypad mode the host asked for
  using Input = std::variant<std::string, VTermKey>;
  struct Case {
    Input input;
    KeyEvent expected;
  };
  auto key = [](uint8_t code) { return KeyEvent{KeyEvent::Kind::Key, platform::CharKey(code)}; };
  auto extended = [](uint8_t scan) { return KeyEvent{KeyEvent::Kind::Key, platform::ExtendedKey(scan)}; };
  const Case cases[] = {
      {"a", key('a')},
      {"ñ", key(0xA4)},
      {"¿", key(0xA8)},
      {"Ü", key(0x9A)},
      {VTERM_KEY_ENTER, key(platform::kKeyEnter)},
      {VTERM_KEY_BACKSPACE, key(platform::kKeyBackspace)},
      {VTERM_KEY_TAB, key(0x09)},
      {VTERM_KEY_ESCAPE, key(platform::kKeyEscape)},
      {VTERM_KEY_UP, extended(platform::kScanUp)},
      {VTERM_KEY_DOWN, extended(platform::kScanDown)},
      {VTERM_KEY_LEFT, extended(platform::kScanLeft)},
      {VTERM_KEY_RIGHT, extended(platform::kScanRight)},
      {VTERM_KEY_HOME, extended(platform::kScanHome)},
      {VTERM_KEY_END, extended(platform::kScanEnd)},
      {VTERM_KEY_PAGEUP, extended(platform::kScanPageUp)},
      {VTERM_KEY_PAGEDOWN, extended(platform::kScanPageDown)},
      {VTERM_KEY_INS, extended(platform::kScanInsert)},
      {VTERM_KEY_DEL, extended(platform::kScanDelete)},
      {"\x03", KeyEvent{KeyEvent::Kind::Break, {}}},
  };
  for (const Case& c : cases) {
    if (const auto* text = std::get_if<std::string>(&c.input)) {
      SCOPED_TRACE(*text);
      terminal_.Type(*text);
    } else {
      terminal_.Press(std::get<VTermKey>(c.input));
    }
    KeyEvent event = host_->ReadKey();
    EXPECT_EQ(event.kind, c.expected.kind) << static_cast<int>(c.expected.key.code);
    EXPECT_EQ(event.key, c.expected.key) << static_cast<int>(c.expected.key.scan);
  }
}

// What a terminal sends that its TERM does not describe (tmux, PuTTY or the
// Linux console behind TERM=xterm-256color) still arrives as its key.
TEST_F(TerminalHostTest, TheOtherSequencesOfTerminalsArriveAsTheirKeys) {
  Show({});
  struct Case {
    const char* sequence;
    uint8_t scan;
  };
  const Case cases[] = {
      {"\x1b[1~", platform::kScanHome},   {"\x1b[7~", platform::kScanHome},
      {"\x1bOH", platform::kScanHome},    {"\x1b[H", platform::kScanHome},
      {"\x1b[4~", platform::kScanEnd},    {"\x1b[8~", platform::kScanEnd},
      {"\x1bOF", platform::kScanEnd},     {"\x1b[F", platform::kScanEnd},
      {"\x1b[A", platform::kScanUp},      {"\x1bOB", platform::kScanDown},
      {"\x1b[C", platform::kScanRight},   {"\x1bOD", platform::kScanLeft},
      {"\x1b[2~", platform::kScanInsert}, {"\x1b[3~", platform::kScanDelete},
      {"\x1b[5~", platform::kScanPageUp}, {"\x1b[6~", platform::kScanPageDown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sequence + 1);
    terminal_.Type(c.sequence);
    const KeyEvent event = host_->ReadKey();
    EXPECT_EQ(event.kind, KeyEvent::Kind::Key);
    EXPECT_EQ(event.key, platform::ExtendedKey(c.scan));
  }
}

TEST_F(TerminalHostTest, KeysTypedDuringAWaitStayQueuedAndABreakEndsIt) {
  terminal_.Type("ab\x03");
  host_->WaitMs(5000);
  EXPECT_TRUE(host_->TakeBreak());
  EXPECT_FALSE(host_->TakeBreak());
  EXPECT_TRUE(host_->KeyWaiting());
  EXPECT_EQ(host_->ReadKey().key, platform::CharKey('a'));
  EXPECT_EQ(host_->ReadKey().key, platform::CharKey('b'));
}

TEST_F(TerminalHostTest, AnInterruptSignalIsABreak) {
  std::raise(SIGINT);
  EXPECT_EQ(host_->ReadKey().kind, KeyEvent::Kind::Break);
}

TEST_F(TerminalHostTest, ReportsAnEgaDisplayInColourUnlessNoColourIsAsked) {
  platform::DisplayFacts facts = host_->Display();
  EXPECT_TRUE(facts.ega_class);
  EXPECT_TRUE(facts.color);
  EXPECT_EQ(facts.video_mode, 3);
  EXPECT_EQ(facts.columns, 80);

  host_.reset();
  setenv("NO_COLOR", "1", 1);
  host_ = std::make_unique<hosts::TerminalHost>(Options());
  facts = host_->Display();
  EXPECT_TRUE(facts.ega_class);
  EXPECT_FALSE(facts.color);
  EXPECT_EQ(facts.video_mode, 7);
}

// Calls itself until the stack runs out (the flag is never cleared; it only
// keeps the compiler from seeing a recursion without end).
volatile bool keep_recursing = true;
[[gnu::noinline]] int Recurse(int depth) {
  volatile char frame[1024];
  frame[0] = static_cast<char>(depth);
  if (!keep_recursing) return frame[0];
  return Recurse(depth + 1) + frame[0];
}

// A stack overflow leaves no stack for a signal handler; the crash handler
// has one of its own, so the terminal is still put back: echo and whole
// lines again, the alternate screen left. The host runs in a child, which
// overflows a stack limited to 1 MiB.
TEST(TerminalHostCrashTest, AStackOverflowStillPutsTheTerminalBack) {
  PtyTerminal terminal(80, 25);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "NO_COLOR", "LINES", "COLUMNS"}) unsetenv(name);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    hosts::TerminalOptions options;
    options.input_fd = terminal.ProgramSide();
    options.output_fd = terminal.ProgramSide();
    hosts::TerminalHost host(options);
    host.Present(platform::TextScreen{});
    const rlimit stack{1 << 20, 1 << 20};
    setrlimit(RLIMIT_STACK, &stack);
    _exit(Recurse(0));
  }
  terminal.Adopt(child);
  const std::optional<int> exit_code = terminal.WaitForExit();
  ASSERT_TRUE(exit_code.has_value());
  // Killed by the signal, or ended by a sanitizer's report of the overflow.
  EXPECT_NE(*exit_code, 0);
  EXPECT_FALSE(terminal.LeftAlternateScreen().empty()) << "the host had taken the alternate screen";
  EXPECT_FALSE(terminal.OnAlternateScreen());
  EXPECT_TRUE(terminal.Echoes());
  EXPECT_TRUE(terminal.ReadsLines());
}

}  // namespace
