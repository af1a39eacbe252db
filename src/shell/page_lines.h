// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "console/screen_observer.h"
#include "console/window_observer.h"

namespace shell {

// The game as the page's own lines, UTF-8 on a stream: what its transcript
// and its text view show and a screen reader reads there. The plain host's
// lines, but in the forms that read well aloud:
// - a line read comes whole after "► " once it is taken (nothing stands
//   before a read's end, so a heading shown meanwhile stands alone), and
//   the answer to a yes-or-no question comes as "► Sí" or "► No" (in
//   English, "► Yes" or "► No");
// - the title is said as words, not as spaced letters;
// - the menu lists its entries when it opens, then only the entry a move
//   selects;
// - a help page says only the lines that the move brought into view, under
//   the line that says which ("Líneas <first> a <last> de <count>"), and a
//   move that brings none says nothing; lines laid out for the eye
//   (columns, a formula) are said as sentences and a leading "■ " is left
//   out;
// - leaving the text of the game read back says so ("Fin del texto de la
//   partida.").
// Each in the edition's language.
class PageLines : public console::WindowObserver, public console::ScreenObserver {
 public:
  explicit PageLines(std::FILE* out) : out_(out) {}

  void LineWritten(const std::string& cp437) override;
  void ReadStarted() override {}
  void ReadFinished(const std::string& cp437) override;

  void LineShown(const std::string& cp437) override;
  void MenuShown(const std::vector<std::string>& entries, console::MenuChoice selected) override;
  void PageShown(const console::ShownPage& page) override;
  void PagerLeft(const std::string& heading) override;
  void QuestionAnswered(bool yes) override;

 private:
  void Say(const std::string& utf8);

  std::FILE* out_;
  bool menu_open_ = false;                  // the menu was the last thing said
  std::optional<console::ShownPage> page_;  // the help page in view
};

}  // namespace shell
