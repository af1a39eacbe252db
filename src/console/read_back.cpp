// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/read_back.h"

#include <utility>

#include "console/console_texts.h"
#include "console/cursor_shapes.h"
#include "console/screen_window.h"
#include "console/text_pager.h"
#include "platform/machine.h"

namespace console {

// Gathers the window's lines and reads into rows for the pager. The observer calls feed Take,
// which collects characters in unfinished_ until a line ends or a row is full. ReadStarted leaves
// the prompt there, so the line read joins it.
void ReadBack::LineWritten(const std::string& cp437) { Take(cp437, true); }

void ReadBack::ReadStarted() { Take(kPrompt, false); }

void ReadBack::ReadFinished(const std::string& cp437) { Take(cp437, true); }

void ReadBack::Take(std::string_view cp437, bool ends_line) {
  for (char ch : cp437) {
    // Checked before adding, so a line of exactly kScreenColumns characters makes one row, without
    // an empty one after it.
    if (unfinished_.size() == static_cast<size_t>(platform::kScreenColumns)) {
      rows_.push_back(std::exchange(unfinished_, {}));
    }
    unfinished_ += ch;
  }
  if (ends_line) rows_.push_back(std::exchange(unfinished_, {}));
}

void ReadBack::Show() {
  const platform::TextScreen screen = platform::Screen();
  const platform::WindowRect window = platform::ConsoleWindow();
  const uint8_t attr = platform::ConsoleAttr();

  const bool unfinished = !unfinished_.empty();
  // Lent to the pager only; it is popped afterwards because later characters still extend
  // unfinished_.
  if (unfinished) rows_.push_back(unfinished_);
  HideCursor();
  ShowPaged(Text(ConsoleText::ReadBackHeading), rows_, PagerStart::LastPage);
  if (unfinished) rows_.pop_back();

  // The console window first: setting it homes the cursor, which the
  // screen then puts back.
  platform::ConsoleSetWindow(window);
  platform::Screen() = screen;
  platform::ConsoleSetAttr(attr);
}

}  // namespace console
