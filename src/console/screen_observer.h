// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <vector>

#include "console/main_menu.h"

namespace console {

// One page of a help text as the pager shows it.
struct ShownPage {
  std::string heading;             // the text's heading, code page 437; may be empty
  int first_line = 1;              // the number of the line on the top row, from 1
  int line_count = 0;              // the lines of the whole text
  std::vector<std::string> lines;  // the lines on the page, top to bottom, code page 437
};

// Told what the full-screen displays outside the game window show, as text:
// the title sequence, the main menu and the help pages. The plain host's
// output is built on it, so that these screens can be read without their
// cells.
class ScreenObserver {
 public:
  virtual ~ScreenObserver() = default;
  // A line of text that now stands on the screen in full: a line of the
  // title sequence or the heading of a help text.
  virtual void LineShown(const std::string& cp437) = 0;
  // The menu, drawn and waiting for a key: the words of its entries and the
  // selected one.
  virtual void MenuShown(const std::vector<std::string>& entries, MenuChoice selected) = 0;
  // A help page, drawn and waiting for a key.
  virtual void PageShown(const ShownPage& page) = 0;
  // The pager was left (Esc) from the text under this heading.
  virtual void PagerLeft(const std::string& /*heading*/) {}
  // A yes-or-no question was answered.
  virtual void QuestionAnswered(bool /*yes*/) {}
};

// The observers that the title, the menu and the pager tell.
void AddScreenObserver(ScreenObserver* observer);
void RemoveScreenObserver(ScreenObserver* observer);
const std::vector<ScreenObserver*>& ScreenObservers();
// Tells every one of them the line now shown (ScreenObserver::LineShown).
void TellLineShown(const std::string& cp437);

}  // namespace console
