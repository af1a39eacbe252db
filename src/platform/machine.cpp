// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/machine.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace platform {
namespace {

// Holds the one machine state that PowerOn creates and deletes, so the console, clock and speaker
// calls below need a living PowerOn. Output runs from ConsoleWrite through PutChar into the
// screen's cells, and the host gets to see them only when PresentScreen, a key read or a nonzero
// wait presents the screen. The cursor is 0-based on the whole screen while the window's edges are
// 1-based, hence the added and subtracted ones. A break, whether found by CheckBreak or delivered
// as a key event, runs the installed handler.
struct Machine {
  Host* host = nullptr;
  TextScreen screen;
  DisplayFacts display;
  WindowRect window;  // 1-based screen coordinates
  uint8_t attr = 0x07;
  // Keeps the scan code of an extended key between two reads. As an optional it can tell a scan
  // code of 0 from none waiting.
  std::optional<uint8_t> pending_scan;
  BreakHandler break_handler = nullptr;
  uint32_t rand_seed = 0;
  Awaited awaited;
  std::string status_word;
  std::string status_place;
};

Machine* machine = nullptr;

Machine& M() {
  assert(machine && "no machine is powered on");
  return *machine;
}

// Without a handler (before the program installs one) a break is dropped.
void RunBreakHandler() {
  if (M().break_handler) M().break_handler();
}

Cell Blank() { return Cell{' ', M().attr}; }

void FillRows(int first_row, int last_row, Cell cell) {
  Machine& m = M();
  for (int row = first_row; row <= last_row; ++row) {
    for (int column = m.window.left; column <= m.window.right; ++column) {
      m.screen.At(column - 1, row - 1) = cell;
    }
  }
}

// Moves the rows first+1..window bottom up to first..bottom-1 and blanks the
// bottom row of the window.
void ScrollUpFrom(int first_row) {
  Machine& m = M();
  const int width = m.window.right - m.window.left + 1;
  // Here row is 1-based, so At(..., row) is the row below it and At(..., row - 1) the row itself.
  // Going downwards, each row is copied before it is overwritten. If first_row is the window's
  // bottom, the loop does nothing and the row is just blanked.
  for (int row = first_row; row < m.window.bottom; ++row) {
    // Rows do not overlap, so each moves as one block.
    const Cell* below = &m.screen.At(m.window.left - 1, row);
    std::copy(below, below + width, &m.screen.At(m.window.left - 1, row - 1));
  }
  FillRows(m.window.bottom, m.window.bottom, Blank());
}

void LineFeed() {
  TextScreen& s = M().screen;
  // The column stays as it is. In a window ending at row 25, cursor_row 23 becomes 24, while at 24
  // the window scrolls and the cursor keeps its row.
  if (s.cursor_row + 1 < M().window.bottom) {
    ++s.cursor_row;
  } else {
    ScrollUpFrom(M().window.top);
  }
}

void PutChar(uint8_t ch) {
  Machine& m = M();
  TextScreen& s = m.screen;
  switch (ch) {
    case 7:
      // The bell, as the video service rings it.
      ToneOn(800);
      WaitMs(100);
      ToneOff();
      return;
    case 8:
      if (s.cursor_column + 1 > m.window.left) --s.cursor_column;
      return;
    case 10:
      LineFeed();
      return;
    case 13:
      s.cursor_column = m.window.left - 1;
      return;
    default:
      break;
  }
  s.At(s.cursor_column, s.cursor_row) = Cell{ch, m.attr};
  // The wrap comes as soon as the last column is filled, so writing the window's bottom right cell
  // scrolls at once.
  if (++s.cursor_column + 1 > m.window.right) {
    s.cursor_column = m.window.left - 1;
    LineFeed();
  }
}

}  // namespace

PowerOn::PowerOn(Host& host) {
  assert(!machine && "a machine is already powered on");
  machine = new Machine;
  machine->host = &host;
  machine->display = host.Display();
  // Must follow the assignments above, because it reaches the state through the machine pointer.
  SetTextMode();
}

PowerOn::~PowerOn() {
  delete machine;
  machine = nullptr;
}

TextScreen& Screen() { return M().screen; }
const DisplayFacts& Display() { return M().display; }
void PresentScreen() { M().host->Present(M().screen); }

void ConsoleSetWindow(int left, int top, int right, int bottom) {
  // Tested before anything changes, so an ignored rectangle leaves the cursor alone too. These
  // bounds keep later cell indexes inside the screen.
  if (left < 1 || top < 1 || right > kScreenColumns || bottom > kScreenRows || left > right || top > bottom) {
    return;
  }
  Machine& m = M();
  m.window = WindowRect{left, top, right, bottom};
  m.screen.cursor_column = left - 1;
  m.screen.cursor_row = top - 1;
}

void ConsoleSetWindow(const WindowRect& window) {
  ConsoleSetWindow(window.left, window.top, window.right, window.bottom);
}

WindowRect ConsoleWindow() { return M().window; }

void ConsoleGoto(int column, int row) {
  Machine& m = M();
  // With the window's left edge at 11, column 5 is screen column 15, stored as cursor_column 14;
  // ConsoleColumn turns that back into 14 + 2 - 11 = 5.
  int screen_column = m.window.left + column - 1;
  int screen_row = m.window.top + row - 1;
  if (column < 1 || row < 1 || screen_column > m.window.right || screen_row > m.window.bottom) {
    return;
  }
  m.screen.cursor_column = screen_column - 1;
  m.screen.cursor_row = screen_row - 1;
}

int ConsoleColumn() { return M().screen.cursor_column + 2 - M().window.left; }
int ConsoleRow() { return M().screen.cursor_row + 2 - M().window.top; }

void ConsoleSetColors(int foreground, int background) {
  // Foreground 14 on background 9 gives 0x1E, since 9 loses its high bit and becomes 1.
  M().attr = static_cast<uint8_t>(((background & 0x07) << 4) | (foreground & 0x0F));
}

void ConsoleSetAttr(uint8_t attr) { ConsoleSetColors(attr & 0x0F, attr >> 4); }

uint8_t ConsoleAttr() { return M().attr; }

void ConsoleClear() {
  Machine& m = M();
  FillRows(m.window.top, m.window.bottom, Blank());
  m.screen.cursor_column = m.window.left - 1;
  m.screen.cursor_row = m.window.top - 1;
}

void ConsoleDeleteLine() { ScrollUpFrom(M().screen.cursor_row + 1); }

void ConsoleWrite(std::string_view text) {
  for (char ch : text) PutChar(static_cast<uint8_t>(ch));
}

void ConsoleWrite(char ch) { PutChar(static_cast<uint8_t>(ch)); }

void ConsoleNewLine() { ConsoleWrite("\r\n"); }

uint8_t ConsoleReadKey() {
  Machine& m = M();
  // Handed out before the break check and the host's read, so nothing comes between an extended
  // key's 0 and its scan code.
  if (m.pending_scan) {
    uint8_t scan = *m.pending_scan;
    m.pending_scan.reset();
    return scan;
  }
  CheckBreak();
  m.host->Present(m.screen);
  KeyEvent event = m.host->ReadKey();
  switch (event.kind) {
    case KeyEvent::Kind::Break:
      RunBreakHandler();
      // Reached only if the handler returns or none is installed; the read then starts over.
      return ConsoleReadKey();
    case KeyEvent::Kind::EndOfInput:
      // Throws, so control does not run on into the next case.
      EndProgram(1);
    case KeyEvent::Kind::Key:
      break;
  }
  if (event.key.code == 0) m.pending_scan = event.key.scan;
  return event.key.code;
}

uint8_t ConsoleReadAnyKey() {
  if (M().pending_scan) return ConsoleReadKey();
  // Lives until the read returns or throws, then puts the earlier wait back.
  const WaitingFor any_key(AwaitedOf(Awaited::Kind::Key));
  return ConsoleReadKey();
}

// The earlier wait is saved before Update replaces it, so nested waits must end in reverse order,
// as stack objects do.
WaitingFor::WaitingFor(Awaited awaited) : previous_(M().awaited) { Update(std::move(awaited)); }

WaitingFor::~WaitingFor() { Update(std::move(previous_)); }

void WaitingFor::Update(Awaited awaited) {
  M().awaited = std::move(awaited);
  M().host->Awaiting(M().awaited);
}

const Awaited& NowAwaited() { return M().awaited; }

void TellStatus(std::string_view word, std::string_view place) {
  Machine& m = M();
  if (m.status_word == word && m.status_place == place) return;
  m.status_word = word;
  m.status_place = place;
  m.host->StatusShown(word, place);
}

void TellLineEdited(std::string_view line) { M().host->LineEdited(line); }

bool ConsoleKeyWaiting() {
  CheckBreak();
  // A held scan code counts as a key, so a caller that polls before reading still collects the
  // second half.
  return M().pending_scan.has_value() || M().host->KeyWaiting();
}

void SetCursorShape(CursorShape shape) { M().screen.cursor_shape = shape; }

void SetTextMode() {
  Machine& m = M();
  m.screen.font = ScreenFont::Standard;
  m.screen.cursor_shape = CursorShape::Underline;
  m.window = WindowRect{};
  // Set before ConsoleClear, which blanks the window in force with the current attribute.
  m.attr = 0x07;
  ConsoleClear();
}

void WaitMs(uint32_t delay_ms) {
  Machine& m = M();
  // Checked even for a wait of 0, and again after a real wait to catch a break pressed during it.
  CheckBreak();
  // A wait of no time (typing at full speed) shows nothing new.
  if (delay_ms == 0) return;
  m.host->Present(m.screen);
  m.host->WaitMs(delay_ms);
  CheckBreak();
}

void ToneOn(uint16_t freq_hz) {
  // The PC's timer cannot divide its clock down to 18 Hz or less: such a
  // tone is dropped, and whatever sounds goes on sounding.
  if (freq_hz <= 18) return;
  M().host->ToneOn(freq_hz);
}

void ToneOff() { M().host->ToneOff(); }

TimeOfDay GetTime() { return M().host->LocalTime(); }
uint64_t FreeMemory() { return M().host->FreeMemoryBytes(); }

void InstallBreakHandler(BreakHandler handler) { M().break_handler = handler; }

void CheckBreak() {
  if (M().host->TakeBreak()) RunBreakHandler();
}

void ReplayProgress(uint64_t done, uint64_t total) {
  M().host->ReplayProgress(done, total);
  CheckBreak();
}

void Randomize() {
  TimeOfDay t = GetTime();
  uint64_t hundredths = (M().host->NowUs() / 10000) % 100;
  // Hundredths of a second since midnight: 01:00:00 with 25 hundredths gives 360025. The largest
  // value, 8639999, fits in 32 bits.
  SeedRandom(static_cast<uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 100 + hundredths));
}

void SeedRandom(uint32_t seed) { M().rand_seed = seed; }

int Random(int n) {
  if (n <= 0) return 0;
  Machine& m = M();
  // A linear congruential generator; the high bits scale into the range.
  m.rand_seed = m.rand_seed * 134775813u + 1u;
  return static_cast<int>((static_cast<uint64_t>(m.rand_seed) * static_cast<uint64_t>(n)) >> 32);
}

}  // namespace platform
