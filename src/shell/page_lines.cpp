// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/page_lines.h"

#include <algorithm>
#include <string_view>

#include "console/blank_trim.h"
#include "console/console_texts.h"
#include "console/help_texts.h"
#include "console/screen_window.h"
#include "console/title_screen.h"
#include "platform/cp437.h"
#include "platform/text_table.h"
#include "posix/flushed_output.h"

namespace shell {
namespace {

// Writes what the game shows on screen as plain UTF-8 lines, converting the game's code page 437
// text and flushing each piece through Say. The object remembers two things between calls: whether
// a menu is still open, and the help page in view. With them a moved menu selection or a scrolled
// page yields only what is new. Leaving the pager forgets the page, so the next one is said in
// full.
constexpr std::string_view kBullet = "■ ";

// The sentence that says a group of lines laid out for the eye, with the
// group's place in the table; none for any other line.
struct SpokenGroup {
  size_t group;
  std::string_view spoken;
};
std::optional<SpokenGroup> SpokenGroupOf(std::string_view utf8) {
  const std::vector<console::SpokenLines>& table = console::SpokenHelpLines();
  for (size_t i = 0; i < table.size(); ++i) {
    if (std::find(table[i].shown.begin(), table[i].shown.end(), utf8) != table[i].shown.end()) {
      return SpokenGroup{i, table[i].spoken};
    }
  }
  return std::nullopt;
}

}  // namespace

void PageLines::Say(const std::string& utf8) { posix::WriteFlushed(out_, utf8 + "\n"); }

void PageLines::LineWritten(const std::string& cp437) {
  // The next menu is then written whole again instead of as a bare selection.
  menu_open_ = false;
  Say(platform::Utf8FromCp437(cp437));
}

void PageLines::ReadFinished(const std::string& cp437) {
  Say(platform::Utf8FromCp437(console::kPrompt) + platform::Utf8FromCp437(cp437));
}

void PageLines::LineShown(const std::string& cp437) {
  menu_open_ = false;
  const std::string utf8 = platform::Utf8FromCp437(console::TrimBlanks(cp437));
  const console::TitleLines& title = console::EditionTitleLines();
  // The title as drawn is swapped for its wording in words; other lines go out as they are,
  // trimmed.
  Say(utf8 == console::TrimBlanks(title.game_title) ? std::string(title.game_title_words) : utf8);
}

void PageLines::MenuShown(const std::vector<std::string>& entries, console::MenuChoice selected) {
  // Turns the entry number, counted from 1, into an index. A 0 would wrap to a huge size_t, which
  // matches no entry below.
  const size_t chosen = static_cast<size_t>(console::EntryNumber(selected) - 1);
  if (menu_open_ && chosen < entries.size()) {
    Say("► " + platform::Utf8FromCp437(entries[chosen]));
    return;
  }
  menu_open_ = true;
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Each entry brings its own line break in front, so the menu starts with an empty line.
    text += (i == chosen ? "\n► " : "\n  ") + platform::Utf8FromCp437(entries[i]);
  }
  Say(text);
}

void PageLines::PageShown(const console::ShownPage& page) {
  menu_open_ = false;
  const int last = page.first_line + static_cast<int>(page.lines.size()) - 1;
  // The lines of the page in view before, when it showed the same text.
  int seen_first = 1;
  // First 1 and last 0 make an empty range: with no matching earlier page, each line counts as
  // fresh.
  int seen_last = 0;
  std::vector<size_t> seen_groups;
  if (page_ && page_->heading == page.heading && page_->line_count == page.line_count) {
    seen_first = page_->first_line;
    seen_last = page_->first_line + static_cast<int>(page_->lines.size()) - 1;
    // Groups already on the earlier page count as said, so scrolling further into one does not
    // repeat its sentence.
    for (const std::string& line : page_->lines) {
      if (auto group = SpokenGroupOf(platform::Utf8FromCp437(line))) seen_groups.push_back(group->group);
    }
  }
  page_ = page;
  std::vector<int> fresh;
  for (int number = page.first_line; number <= last; ++number) {
    if (number < seen_first || number > seen_last) fresh.push_back(number);
  }
  // front() and back() below need at least one number.
  if (fresh.empty()) return;
  std::string text = platform::FillIn(
      console::Utf8Text(console::ConsoleText::LinesInView),
      {std::to_string(fresh.front()), std::to_string(fresh.back()), std::to_string(page.line_count)});
  for (int number : fresh) {
    std::string line = platform::Utf8FromCp437(page.lines[static_cast<size_t>(number - page.first_line)]);
    if (auto group = SpokenGroupOf(line)) {
      // A group is said once, where its first line comes into view.
      if (std::find(seen_groups.begin(), seen_groups.end(), group->group) != seen_groups.end()) continue;
      seen_groups.push_back(group->group);
      line = group->spoken;
    } else if (line.starts_with(kBullet)) {
      line.erase(0, kBullet.size());
    }
    text += "\n" + line;
  }
  Say(text);
}

void PageLines::PagerLeft(const std::string& heading) {
  page_.reset();
  if (heading == console::Text(console::ConsoleText::ReadBackHeading).Bytes()) {
    Say(std::string(console::Utf8Text(console::ConsoleText::ReadBackLeft)));
  }
}

void PageLines::QuestionAnswered(bool yes) {
  const console::ConsoleText answer = yes ? console::ConsoleText::YesWord : console::ConsoleText::NoWord;
  Say("► " + std::string(console::Utf8Text(answer)));
}

}  // namespace shell
