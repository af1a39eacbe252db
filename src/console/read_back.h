// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/window_observer.h"

namespace console {

// The game window's text so far, kept in memory as its transcript has it
// (a read starts with "► " and ends with the line read) so that the player
// can read it back in the pager, under its heading (ConsoleText::
// ReadBackHeading). Lines wider than the screen go on over the
// next rows.
class ReadBack : public WindowObserver {
 public:
  void LineWritten(const std::string& cp437) override;
  void ReadStarted() override;
  void ReadFinished(const std::string& cp437) override;

  // The text's rows, code page 437, each at most one screen row wide; a
  // line not ended yet (the prompt of a read in progress) is not among them.
  const std::vector<std::string>& Rows() const { return rows_; }

  // Shows the text over the whole screen in the pager, on its last page,
  // with a line not ended yet as its last row; after Esc the screen, the
  // console window, the cursor and the colours are as they were.
  void Show();

 private:
  void Take(std::string_view cp437, bool ends_line);

  std::vector<std::string> rows_;
  std::string unfinished_;  // the line not ended yet
};

}  // namespace console
