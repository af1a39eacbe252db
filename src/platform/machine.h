// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host.h"
#include "platform/program_exit.h"
#include "platform/text_screen.h"

// The emulated PC as the program sees it: one text screen, the console
// operations over it, the keyboard, the clock, the speaker, the free memory,
// Ctrl+Break and the random generator. Exactly one machine is powered on at a
// time; positions are 1-based and relative to the console window in force.
namespace platform {

// Powers the machine on over a host for its lifetime: a blank 80x25 screen,
// the console window the whole screen, light grey on black. Tests make a
// fresh one for every case.
class PowerOn {
 public:
  explicit PowerOn(Host& host);
  ~PowerOn();
  PowerOn(const PowerOn&) = delete;
  PowerOn& operator=(const PowerOn&) = delete;
};

struct WindowRect {
  int left = 1;
  int top = 1;
  int right = kScreenColumns;
  int bottom = kScreenRows;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

TextScreen& Screen();
const DisplayFacts& Display();
// Shows the screen now (the console also does so before it blocks).
void PresentScreen();

// The console window: the rectangle (screen columns and rows, 1-based, both
// ends included) to which the cursor, output, scrolling and clearing refer.
// An invalid rectangle is ignored.
void ConsoleSetWindow(int left, int top, int right, int bottom);
void ConsoleSetWindow(const WindowRect& window);
WindowRect ConsoleWindow();
// Moves the cursor within the window; a position outside it is ignored.
void ConsoleGoto(int column, int row);
int ConsoleColumn();
int ConsoleRow();
// Foreground 0 to 15, background 0 to 7 (the console keeps three bits).
void ConsoleSetColors(int foreground, int background);
// The same from an attribute byte: foreground in the low four bits,
// background in the high ones.
void ConsoleSetAttr(uint8_t attr);
uint8_t ConsoleAttr();
// Blanks the window in the current colours and homes the cursor.
void ConsoleClear();
// Removes the cursor's row; the rows below move up and the last row of the
// window comes in blank in the current colours.
void ConsoleDeleteLine();
// Writes characters at the cursor in the current colours. Bell sounds,
// backspace steps left, carriage return goes to the first column, line feed
// to the next row; output wraps after the last column and the window scrolls
// up one row after its last row, the new row blank in the current colours.
void ConsoleWrite(std::string_view text);
void ConsoleWrite(char ch);
// Carriage return and line feed.
void ConsoleNewLine();
// A character code, or 0 and then the scan code at the next call.
uint8_t ConsoleReadKey();
// The same for a key that only lets the program go on: the host is told
// first (the scan code of an extended key already read is returned as is).
uint8_t ConsoleReadAnyKey();
bool ConsoleKeyWaiting();

// What the program waits for while it lives: the host is told when it is
// made and at each Update, and told what was awaited before it when it
// ends (None outside every wait). Made round a read, on the stack.
class WaitingFor {
 public:
  explicit WaitingFor(Awaited awaited);
  ~WaitingFor();
  WaitingFor(const WaitingFor&) = delete;
  WaitingFor& operator=(const WaitingFor&) = delete;
  void Update(Awaited awaited);

 private:
  Awaited previous_;
};
// What the program waits for now.
const Awaited& NowAwaited();
// The status bar's word and the player's place, code page 437: the host is
// told when one of them changes.
void TellStatus(std::string_view word, std::string_view place);
// The line being edited, code page 437, for the host.
void TellLineEdited(std::string_view line);

void SetCursorShape(CursorShape shape);
// 80x25 colour text mode: the standard font, the whole screen as window,
// light grey on black, the screen cleared, the cursor home.
void SetTextMode();

void WaitMs(uint32_t delay_ms);
// A request for 18 Hz or less leaves the speaker as it is.
void ToneOn(uint16_t freq_hz);
void ToneOff();

TimeOfDay GetTime();
uint64_t FreeMemory();

// Ctrl+Break: the handler runs when the console next notices the break
// (before a key read, a wait or a key test) and must end the program.
using BreakHandler = void (*)();
void InstallBreakHandler(BreakHandler handler);
// Runs the handler now if Ctrl+Break was pressed: for work outside the
// console that may take long, such as reading a large file.
void CheckBreak();
// Between two commands of a replay: tells the host how far it has come
// (`done` of `total` commands carried out), then CheckBreak, so that a
// break acts at once however long the replay, shown or silent.
void ReplayProgress(uint64_t done, uint64_t total);
// Between two pieces of long work that is no replay (reading or writing a
// long trace): lets the host run as a replay does, with nothing to show
// (0 of 0), then CheckBreak.
inline void LetHostRun() { ReplayProgress(0, 0); }

// The program's one random generator. Randomize seeds it from the clock;
// Random(n) is uniform in 0 to n - 1 (0 when n is 0).
void Randomize();
void SeedRandom(uint32_t seed);
int Random(int n);

}  // namespace platform
