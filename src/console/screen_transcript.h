// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "console/screen_observer.h"

namespace console {

// The title, the menu and the help pages as UTF-8 lines, beside the game
// window's transcript. Each line of the title and each heading is one
// line, without its centring blanks. Each time the menu waits for a key:
// an empty line, then its four entries, the selected one after "► " and
// the others after two blanks. Each time a help page waits for a key: the
// line that says which lines are in view ("Líneas <first> a <last> de
// <count>"), then the page's lines.
class ScreenTranscript : public ScreenObserver {
 public:
  explicit ScreenTranscript(std::FILE* out) : out_(out) {}

  void LineShown(const std::string& cp437) override;
  void MenuShown(const std::vector<std::string>& entries, MenuChoice selected) override;
  void PageShown(const ShownPage& page) override;

 private:
  std::FILE* out_;
};

}  // namespace console
