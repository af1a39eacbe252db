// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "console/read_back.h"
#include "platform/cp437_text.h"
#include "platform/machine.h"

namespace console {

class CommandLog;
class WindowObserver;

// What the window is doing, as the label on the bottom bar says. The state
// is none (0) from the window's creation until OpenScreen.
enum class WindowStatus : uint16_t {
  StatusTyping = 1,
  StatusReceiving = 2,
  StatusLoading = 3,
  StatusStoring = 4,
  StatusWaiting = 5,
  StatusWorking = 6,
};
// The values carry their type's name already, so they are used without it
// (console::StatusWorking), as are those of the other enumerations here.
using enum WindowStatus;

// Which border cells the next rows get (only the atmosphere window tells
// them apart): stones, the rounded top of a paragraph, or none.
enum class BorderModes : uint8_t { BorderWall = 0, BorderTop = 1, BorderNone = 2 };
using enum BorderModes;

// The window's colours and typing settings, one set for the whole program.
struct WindowSettings {
  uint8_t NormalAttr = 0x70;
  uint8_t BorderAttr = 0x07;
  uint8_t InputAttr = 0x7F;
  uint8_t LetterDelay = 2;
  uint8_t ClickFrequency = 50;
};
extern WindowSettings Settings;

// Resets the settings to their start values and takes the monochrome forms
// when the display has no colour.
void InitWindowSettings();
bool IsColorDisplay();
void SetTypingDelay(int level);

// Typed before every line the player edits, and before every line a trace
// replays: a right-pointing triangle and a blank.
inline constexpr char kPrompt[] = "\x10 ";

// The status bars at the top and the bottom of the screen: a row of the
// meander (in the console font) in dark grey on cyan, or on black on a
// monochrome display.
inline constexpr uint8_t kStatusBarChar = 0xB2;
inline constexpr uint8_t kStatusBarColorAttr = 0x38;
inline constexpr uint8_t kStatusBarMonoAttr = 0x03;

// The status label shown on the bottom bar: a blank, 7Fh, a blank, the word,
// padded to 17 columns.
std::string StatusLabel(WindowStatus status);
// The word alone, in the edition's language ("Esperando..."); empty for none.
std::string StatusWord(WindowStatus status);

// The framed text window through which the game is read and typed. Text is
// typed out letter by letter on the last row, the window scrolling upward;
// each paragraph is framed, and a scene change wipes the window away.
class ScreenWindow {
 public:
  explicit ScreenWindow(platform::WindowRect bounds);
  virtual ~ScreenWindow();
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;

  virtual void OpenScreen();
  virtual void ClearToLineEnd();
  virtual void SetBorderMode(BorderModes mode);
  virtual void DrawLeftBorder();
  virtual void DrawRightBorder();
  virtual void DrawBorders();
  virtual void NewLine();
  virtual void TypeOut(const std::string& text);
  virtual void WriteLine(const platform::Cp437Text& text);
  virtual std::string ReadLine();
  // ReadLine for a file's name: hosts are told that the line is one.
  std::string ReadFileName();
  virtual void SetStatus(WindowStatus state);
  virtual void DrawStatusBars();
  virtual void Wipe();
  virtual void StartParagraph();
  virtual void BlankLine();
  virtual void LeadIn();
  virtual void DrawGroundLine();
  virtual void Rumble();
  virtual void SetHistory(CommandLog* log);
  virtual void SetMaxInputLength(int length);
  // The last window column that the text of a row may take: the window's
  // last one, where the 75th character of a full input line falls.
  virtual int LastTextColumn() const { return Width(); }

  void SetAttr(uint8_t attr);
  void ApplyAttr();
  // The name of the place the player is in (code page 437), for hosts that
  // show it beside the status bar's word; the window itself does not.
  void SetPlace(std::string cp437);
  const std::string& Place() const { return place_; }

  void AddObserver(WindowObserver* observer);
  void RemoveObserver(WindowObserver* observer);
  // Everything the window has shown, for the player to read back.
  ReadBack& TextSoFar() { return text_so_far_; }

  uint8_t Attr() const { return attr_; }
  WindowStatus Status() const { return status_; }
  BorderModes BorderMode() const { return border_mode_; }
  int MaxInputLength() const { return max_input_length_; }
  CommandLog* History() const { return history_; }
  const platform::WindowRect& Bounds() const { return bounds_; }

 protected:
  // Rows and columns of the window itself.
  int Width() const { return bounds_.right - bounds_.left + 1; }
  int Height() const { return bounds_.bottom - bounds_.top + 1; }
  // The steps of DrawGroundLine: a rumble, a new row, and across the row's
  // first `columns` cells the pattern in the attribute, repeated from a
  // random start.
  void DrawGround(std::span<const uint8_t> pattern, int columns, uint8_t attr);

 private:
  uint8_t attr_ = 0;
  WindowStatus status_{};
  platform::WindowRect bounds_;
  platform::WindowRect saved_window_;
  BorderModes border_mode_ = BorderWall;
  int max_input_length_ = 0;
  CommandLog* history_ = nullptr;
  bool reading_file_name_ = false;
  std::string place_;
  ReadBack text_so_far_;
  std::vector<WindowObserver*> observers_{&text_so_far_};
};

// The one game window, and where it lies on the screen: between the two
// status bars, a column in from each side.
extern ScreenWindow* Window;
inline constexpr platform::WindowRect kGameWindow{2, 2, 79, 24};

}  // namespace console
