// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A terminal as a person would look at it: a pseudo-terminal whose output
// libvterm turns into rows of cells. A program runs on its other side,
// either started by Start or, in this process, on ProgramSide().
class PtyTerminal {
 public:
  static constexpr std::chrono::milliseconds kPatience{10'000};

  PtyTerminal(int columns, int rows);
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // Runs `command` (the program and its arguments) with the terminal as its
  // controlling terminal, with TERM=xterm-256color and LANG=C.UTF-8
  // (LC_ALL, LC_CTYPE and NO_COLOR unset), then the "NAME=value" entries of
  // `environment`.
  void Start(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
  // The program's end of the terminal.
  int ProgramSide() const { return program_side_; }
  // For a program that a child of this process runs on ProgramSide(): this
  // process lets go of that side and waits for the child as for a program
  // Start ran.
  void Adopt(pid_t child);

  // What the keyboard sends: text as typed, and keys as the terminal
  // encodes them in its present mode.
  void Type(std::string_view utf8);
  void Press(VTermKey key);
  void Resize(int columns, int rows);
  void Signal(int signal_number);

  // Feeds the output to the screen until `done` holds; false if it did not
  // within kPatience.
  bool WaitUntil(const std::function<bool()>& done);
  bool WaitForText(std::string_view utf8);
  // Feeds the output until the program has ended; its exit code (128 plus
  // the signal's number when a signal ended it), or nothing after kPatience.
  std::optional<int> WaitForExit();
  // Feeds whatever output is there now.
  void Drain();

  struct Look {
    std::string text;     // the cell's character in UTF-8
    int foreground = -1;  // palette index; -1: the terminal's default
    int background = -1;
    bool bold = false;
    bool reverse = false;
  };
  Look At(int column, int row) const;
  // A row in UTF-8, one character per cell, trailing blanks dropped.
  std::string Row(int row) const;
  std::string Text() const;
  VTermPos Cursor() const;
  bool CursorVisible() const { return cursor_visible_; }
  bool CursorBlinking() const { return cursor_blinking_; }
  bool OnAlternateScreen() const { return alternate_screen_; }
  // The rows of the alternate screen as they were when the program left it.
  const std::vector<std::string>& LeftAlternateScreen() const { return left_alternate_; }
  // The terminal's line discipline as the program left it: whether it
  // echoes what is typed and reads whole lines.
  bool Echoes() const;
  bool ReadsLines() const;

 private:
  static int OnTermProp(VTermProp prop, VTermValue* value, void* self);
  static void OnTerminalReply(const char* bytes, size_t length, void* self);
  // Reads once, waiting up to `wait`; false when the program side is gone.
  bool ReadOnce(std::chrono::milliseconds wait);
  void Feed(std::string_view bytes);

  int columns_;
  int rows_;
  int terminal_side_ = -1;
  int program_side_ = -1;
  pid_t child_ = -1;
  bool program_gone_ = false;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
  std::string unfed_;  // output held back while it may be the start of leaving the alternate screen
  bool cursor_visible_ = true;
  bool cursor_blinking_ = false;
  bool alternate_screen_ = false;
  std::vector<std::string> left_alternate_;
};
