// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/screen_window.h"

#include <algorithm>
#include <array>
#include <utility>

#include "console/console_texts.h"
#include "console/direct_video.h"
#include "console/line_editor.h"
#include "console/sound_effects.h"
#include "console/window_observer.h"
#include "platform/keys.h"

namespace console {

// Runs a bordered text window in which lines are typed out letter by letter and read through
// LineEditor, between two status bars. WriteLine and ReadLine tell the observers and share TypeOut
// and NewLine. The constructor only records the rectangles: bounds_ becomes the console window in
// DrawStatusBars, which OpenScreen reaches through SetStatus, so a window is opened before it is
// written to. Settings is shared by the windows and read at each use.
WindowSettings Settings;
ScreenWindow* Window = nullptr;

namespace {

using platform::ConsoleColumn;
using platform::ConsoleGoto;
using platform::ConsoleRow;

constexpr std::array<uint8_t, 30> kGroundPattern = {
    0xDB, 0xDC, 0xDC, 0xDC, 0xDC, 0xDB, 0xDB, 0xDC, 0xDC, 0xDC, 0xDC, 0xDC, 0xDC, 0xDB, 0xDB,
    0xDC, 0xDC, 0x20, 0x20, 0xDC, 0xDC, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDC, 0xDC, 0xDC, 0xDC};

constexpr int kLabelColumn = 3;

}  // namespace

// Starts again from the defaults, so a typing delay set earlier is lost.
void InitWindowSettings() {
  Settings = WindowSettings{};
  if (!IsColorDisplay()) Settings.InputAttr = 0x70;
}

bool IsColorDisplay() { return platform::Display().color; }

// Level 3 gives a delay of 15; the byte holds levels up to 51, which gives 255.
void SetTypingDelay(int level) { Settings.LetterDelay = static_cast<uint8_t>(5 * level); }

std::string StatusWord(WindowStatus status) {
  static constexpr std::array<ConsoleText, 6> kWords = {
      ConsoleText::StatusTyping,  ConsoleText::StatusReceiving, ConsoleText::StatusLoading,
      ConsoleText::StatusStoring, ConsoleText::StatusWaiting,   ConsoleText::StatusWorking};
  const auto number = static_cast<uint16_t>(status);
  // Statuses count from 1 in the order of kWords. Any other number gives an empty word, and
  // StatusLabel then gives an empty label.
  if (number < 1 || number > kWords.size()) return {};
  return Text(kWords[number - 1]).Bytes();
}

std::string StatusLabel(WindowStatus status) {
  const std::string word = StatusWord(status);
  if (word.empty()) return {};
  std::string label = std::string(" \x7F ") + word;
  // Every label has the same width. "Waiting..." makes 13 characters with its mark and gets four
  // blanks; "Almacenando..." fills all 17.
  label.resize(17, ' ');
  return label;
}

ScreenWindow::ScreenWindow(platform::WindowRect bounds)
    : bounds_(bounds),
      saved_window_(platform::ConsoleWindow()),
      max_input_length_((bounds.right - bounds.left) - 2) {
  // Blinking is switched off for good on this machine, so the display
  // already shows all 16 background colours.
}

ScreenWindow::~ScreenWindow() {
  // Only the console window changes; the cursor stays where the program
  // left it (setting a console window would otherwise home it).
  platform::TextScreen& screen = platform::Screen();
  int column = screen.cursor_column;
  int row = screen.cursor_row;
  platform::ConsoleSetWindow(saved_window_);
  screen.cursor_column = column;
  screen.cursor_row = row;
}

void ScreenWindow::OpenScreen() {
  SetAttr(Settings.NormalAttr);
  SetStatus(StatusWaiting);
  StartParagraph();
}

void ScreenWindow::ClearToLineEnd() {
  int column = ConsoleColumn();
  // With bounds from column 1 to 80 and the cursor in column 2, this blanks 76 cells, columns 2 to
  // 77. The cursor does not move.
  FillCells(column, ConsoleRow(), (bounds_.right - bounds_.left) - column - 1, ' ', Settings.NormalAttr);
}

void ScreenWindow::SetBorderMode(BorderModes mode) { border_mode_ = mode; }

void ScreenWindow::DrawLeftBorder() { FillCells(1, ConsoleRow(), 1, ' ', Settings.NormalAttr); }

void ScreenWindow::DrawRightBorder() {
  FillCells(bounds_.right - 1, ConsoleRow(), 1, ' ', Settings.NormalAttr);
}

void ScreenWindow::DrawBorders() {
  DrawLeftBorder();
  DrawRightBorder();
}

void ScreenWindow::NewLine() {
  platform::ConsoleNewLine();
  DrawBorders();
  // Column 1 belongs to the left border, so text starts in column 2.
  ConsoleGoto(2, ConsoleRow());
  ClearToLineEnd();
}

void ScreenWindow::TypeOut(const std::string& text) {
  if (status_ != StatusTyping) SetStatus(StatusTyping);
  for (size_t i = 1; i <= text.size(); ++i) {
    char letter = text[i - 1];
    ApplyAttr();
    if (letter != ' ') platform::WaitMs(Settings.LetterDelay);
    // The console wraps a full row to column 1, so the next letter first steps past the border.
    if (ConsoleColumn() == 1) ConsoleGoto(2, ConsoleRow());
    platform::ConsoleWrite(letter);
    // The space bar pauses the typing until the next key, which is consumed
    // (an extended key whole: its 0, then its scan code); other keys are lost.
    if (platform::ConsoleKeyWaiting() && platform::ConsoleReadKey() == platform::kKeySpace) {
      SetStatus(StatusWaiting);
      while (platform::ConsoleReadAnyKey() == 0) {
      }
      SetStatus(StatusTyping);
    }
    // Clicks on every third character unless it is a blank: in "to go" the third is the blank, so
    // nothing sounds.
    if (i % 3 == 0 && letter != ' ') {
      platform::ToneOn(Settings.ClickFrequency);
      platform::WaitMs(Settings.LetterDelay / 2);
      platform::ToneOff();
    }
  }
}

void ScreenWindow::WriteLine(const platform::Cp437Text& text) {
  // Observers get the whole line before the slow typing begins.
  for (WindowObserver* observer : observers_) observer->LineWritten(text.Bytes());
  TypeOut(text.Bytes());
  NewLine();
}

std::string ScreenWindow::ReadLine() {
  // A length of 0 stands for the full width, so SetMaxInputLength(0) lifts a shorter limit.
  if (max_input_length_ == 0) max_input_length_ = (bounds_.right - bounds_.left) - 2;
  for (WindowObserver* observer : observers_) observer->ReadStarted();
  SetAttr(Settings.NormalAttr);
  if (status_ != StatusReceiving) SetStatus(StatusReceiving);
  ApplyAttr();
  TypeOut(kPrompt);
  SetAttr(Settings.InputAttr);
  // The editor starts where the prompt left the cursor and echoes in the attribute in force, so
  // both are set before it is made.
  std::string line = LineEditor(*this, history_, max_input_length_, reading_file_name_).Run();
  SetAttr(Settings.NormalAttr);
  NewLine();
  for (WindowObserver* observer : observers_) observer->ReadFinished(line);
  return line;
}

// Through ReadLine, which a window may read otherwise (a fuzzer's returns
// nothing); the flag tells the line editor for the length of the read.
std::string ScreenWindow::ReadFileName() {
  // Puts the flag back however ReadLine is left, even by an exception. The members are initialised
  // in order: the reference is bound, then the exchange keeps the old value and sets the flag.
  struct Restore {
    bool& flag;
    bool was;
    ~Restore() { flag = was; }
  } restore{reading_file_name_, std::exchange(reading_file_name_, true)};
  return ReadLine();
}

void ScreenWindow::SetStatus(WindowStatus state) {
  status_ = state;
  DrawStatusBars();
  platform::TellStatus(StatusWord(status_), place_);
}

void ScreenWindow::SetPlace(std::string cp437) {
  place_ = std::move(cp437);
  // The bars do not show the place, so only the host is told.
  platform::TellStatus(StatusWord(status_), place_);
}

void ScreenWindow::DrawStatusBars() {
  // Read before the window changes, because the position is relative to bounds_ and setting a
  // window homes the cursor.
  int column = ConsoleColumn();
  int row = ConsoleRow();
  platform::ConsoleSetWindow(saved_window_);
  bool color = IsColorDisplay();
  uint8_t bar_attr = color ? kStatusBarColorAttr : kStatusBarMonoAttr;
  // The number of rows is also the last row's number, since positions are relative to the window:
  // rows 1 to 25 give 25.
  int bottom = saved_window_.bottom - saved_window_.top + 1;
  FillCells(1, bottom, 80, kStatusBarChar, bar_attr);
  FillCells(1, 1, 80, kStatusBarChar, bar_attr);
  WriteAt(kLabelColumn, bottom, StatusLabel(status_), color ? 0x30 : 0x07);
  platform::ConsoleSetWindow(bounds_);
  ConsoleGoto(column, row);
}

void ScreenWindow::Wipe() {
  DrawGroundLine();
  SetBorderMode(BorderNone);
  SetAttr(0);
  for (int i = 0; i < Height(); ++i) {
    // Uses the console's own new line, as NewLine would draw border cells in NormalAttr.
    platform::ConsoleNewLine();
    platform::WaitMs(2);
  }
  SetAttr(Settings.NormalAttr);
}

void ScreenWindow::StartParagraph() {
  // Starting on the last row makes the new lines that follow scroll the older text up.
  ConsoleGoto(1, Height());
  ApplyAttr();
  LeadIn();
  BlankLine();
  DrawBorders();
  ClearToLineEnd();
}

void ScreenWindow::BlankLine() {
  ApplyAttr();
  NewLine();
  ClearToLineEnd();
}

void ScreenWindow::LeadIn() {
  NewLine();
  NewLine();
}

void ScreenWindow::DrawGroundLine() { DrawGround(kGroundPattern, Width(), Settings.NormalAttr); }

void ScreenWindow::DrawGround(std::span<const uint8_t> pattern, int columns, uint8_t attr) {
  Rumble();
  NewLine();
  // The ground starts at a random place in the pattern and goes round: from 28 in a pattern of 30
  // it takes 28, 29, 0, 1. The pattern must not be empty, as its size is the divisor.
  size_t d = static_cast<size_t>(platform::Random(static_cast<int>(pattern.size())));
  std::string ground;
  for (int column = 1; column <= columns; ++column) {
    ground += static_cast<char>(pattern[d]);
    d = (d + 1) % pattern.size();
  }
  // Written straight into the cells, so a full row neither wraps nor scrolls.
  WriteAt(1, ConsoleRow(), ground, attr);
}

// Without the qualifier the method would call itself without end.
void ScreenWindow::Rumble() { console::Rumble(); }

void ScreenWindow::SetHistory(CommandLog* log) {
  // Null is ignored, so this can replace a history but not take it away.
  if (log) history_ = log;
}

void ScreenWindow::SetMaxInputLength(int length) {
  // A length at or above the full width is ignored and leaves the present limit standing.
  if (length < (bounds_.right - bounds_.left) - 2) max_input_length_ = length;
}

void ScreenWindow::SetAttr(uint8_t attr) {
  attr_ = attr;
  ApplyAttr();
}

void ScreenWindow::ApplyAttr() { platform::ConsoleSetAttr(attr_); }

// Only the pointer is kept, so an observer must be removed before it is destroyed. One added twice
// is told twice, and RemoveObserver drops both entries.
void ScreenWindow::AddObserver(WindowObserver* observer) { observers_.push_back(observer); }

void ScreenWindow::RemoveObserver(WindowObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

}  // namespace console
