// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/text_pager.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "console/console_texts.h"
#include "console/direct_video.h"
#include "console/help_texts.h"
#include "console/key_code.h"
#include "console/screen_observer.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/machine.h"

namespace console {

// Shows a list of lines a screenful at a time and blocks until Esc, so the lines must outlive the
// call. ShowPaged clears the screen, draws both bars and goes on to Page, while TextPager enters
// Page directly and leaves the bars alone. Page keeps the number of the top line, counted from 1:
// it draws through DrawPage, informs the screen observers and the host, then reads a key code that
// moves the number, keeping it between 1 and the start of the last page.
const std::string KeyLegend = "\xB3 \x18\x19 \xB3  \xB3 PgUp PgDn \xB3  \xB3 Home End \xB3  \xB3 ESC \xB3";

namespace {

constexpr int kFirstTextRow = 2;
constexpr int kTextRows = 23;
// One line less than a page, so that the last line of a page is the first
// of the next.
constexpr int kPageStep = kTextRows - 1;

constexpr uint8_t kTextAttr = 0x02;
constexpr uint8_t kBarAttr = 0x70;

void Announce(const std::string& heading, std::span<const std::string> lines, int first_line) {
  if (ScreenObservers().empty()) return;
  ShownPage page;
  page.heading = heading;
  page.first_line = first_line;
  page.line_count = static_cast<int>(lines.size());
  const auto first = lines.begin() + (first_line - 1);
  page.lines.assign(first, first + std::min<std::ptrdiff_t>(kTextRows, lines.end() - first));
  for (ScreenObserver* observer : ScreenObservers()) observer->PageShown(page);
}

// The pager as the host is told it, with the lines from `first_line` on
// the screen.
platform::Awaited Offered(std::span<const std::string> lines, int first_line,
                          const std::optional<platform::CellRun>& escape) {
  platform::Awaited pager = platform::AwaitedOf(platform::Awaited::Kind::Pager);
  pager.line_count = static_cast<int>(lines.size());
  pager.first_line = first_line;
  // Inclusive: with 30 lines and first_line 8 it is 30; an empty text gives 0, below first_line.
  pager.last_line = std::min(pager.line_count, first_line + kTextRows - 1);
  pager.escape = escape;
  return pager;
}

// Shows the lines as TextPager does, under the heading (empty: none);
// `escape`: the cells of the drawn key that leaves, if any.
void Page(const std::string& heading, std::span<const std::string> lines, PagerStart start,
          const std::optional<platform::CellRun>& escape) {
  // The first line of the last page; a text that fits one page stays put.
  const int last_first = std::max(1, static_cast<int>(lines.size()) - (kTextRows - 1));
  int first = start == PagerStart::LastPage ? last_first : 1;
  bool redraw = true;
  std::optional<platform::WaitingFor> pager;
  for (;;) {
    if (redraw) {
      DrawPage(lines, first);
      Announce(heading, lines, first);
      if (pager) {
        pager->Update(Offered(lines, first, escape));
      } else {
        // Made once the first page is on the screen and updated from then on, so a single wait
        // lasts until Page returns.
        pager.emplace(Offered(lines, first, escape));
      }
    }
    redraw = true;
    // Letters share these codes with the keys: G to Q act as Home to PgDn.
    switch (ReadKeyCode()) {
      case platform::kScanHome:
        first = 1;
        break;
      case platform::kScanUp:
        first = std::max(1, first - 1);
        break;
      case platform::kScanPageUp:
        first = std::max(1, first - kPageStep);
        break;
      case platform::kScanEnd:
        first = last_first;
        break;
      case platform::kScanDown:
        first = std::min(last_first, first + 1);
        break;
      case platform::kScanPageDown:
        // With 60 lines last_first is 38, so PgDn goes from 1 to 23, then to 38 instead of 45.
        first = std::min(last_first, first + kPageStep);
        break;
      case platform::kKeyEscape:
        for (ScreenObserver* observer : ScreenObservers()) observer->PagerLeft(heading);
        return;
      default:
        redraw = false;
        break;
    }
  }
}

void ShowHelp(const platform::Cp437Text& heading, std::span<const std::string_view> text_utf8) {
  std::vector<std::string> lines;
  for (std::string_view line : text_utf8) lines.push_back(platform::Cp437FromUtf8(line));
  ShowPaged(heading, lines, PagerStart::FirstPage);
}

}  // namespace

void DrawPage(std::span<const std::string> lines, int first_line) {
  for (int i = 1; i <= kTextRows; ++i) {
    const int row = kFirstTextRow + i - 1;
    // The whole row is blanked first, so a shorter line leaves no remains of a longer one, and
    // rows past the end of the text come out empty.
    FillCells(1, row, platform::kScreenColumns, ' ', kTextAttr);
    const size_t line = static_cast<size_t>(first_line + i - 1);
    if (line <= lines.size()) WriteAt(1, row, lines[line - 1], kTextAttr);
  }
}

void TextPager(std::span<const std::string> lines, PagerStart start) { Page({}, lines, start, std::nullopt); }

void ShowPaged(const platform::Cp437Text& heading, std::span<const std::string> lines, PagerStart start) {
  const std::string& heading_bytes = heading.Bytes();
  platform::ConsoleSetWindow(1, 1, platform::kScreenColumns, platform::kScreenRows);
  platform::ConsoleSetColors(7, 0);
  platform::ConsoleClear();
  FillCells(1, 1, platform::kScreenColumns, ' ', kBarAttr);
  WriteAt((platform::kScreenColumns - static_cast<int>(heading_bytes.size())) / 2, 1, heading_bytes,
          kBarAttr);
  FillCells(1, platform::kScreenRows, platform::kScreenColumns, ' ', kBarAttr);
  WriteAt(2, platform::kScreenRows, KeyLegend, kBarAttr);
  TellLineShown(heading_bytes);
  // ESC is at offset 39 of the legend, which starts in column 2, so the key's three cells begin in
  // column 41.
  const int escape_column = 2 + static_cast<int>(KeyLegend.find("ESC"));
  Page(heading_bytes, lines, start, platform::CellRun{escape_column, platform::kScreenRows, 3});
}

void ShowIntroduction() { ShowHelp(Text(ConsoleText::IntroductionHeading), ChosenIntroduction()); }

void ShowAdvice() { ShowHelp(Text(ConsoleText::AdviceHeading), ChosenAdvice()); }

}  // namespace console
