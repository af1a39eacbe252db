// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/thing.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "console/screen_window.h"
#include "platform/machine.h"
#include "world/text_folding.h"

namespace world {

// Holds the switches and the command language that the whole world shares, and stores, prints and
// compares the texts of things. Say does nothing without a window or with OutputEnabled off;
// otherwise BreakLines cuts the text and each piece goes to the window as its own line. The
// comparisons fold copies, so stored names keep their spelling.
bool OutputEnabled = true;
bool EffectsEnabled = true;
console::Language LineLanguage = console::Language::Spanish;

std::string Clip(std::string text) {
  if (text.size() > kMaxText) text.resize(kMaxText);
  return text;
}

Thing::Thing(Names name, std::string description, uint8_t weight)
    : Thing(std::move(name), std::move(description), weight, Kind::Thing) {}

Thing::Thing(Names name, std::string description, uint8_t weight, Kind kind)
    : name_(std::move(name)), description_(Clip(std::move(description))), weight_(weight), kind_(kind) {}

namespace {

// The lines Say writes: a new one at each carriage return, and each cut to
// the width, after its last blank where there is one.
std::vector<std::string> BreakLines(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t cr = text.find('\r', start);
    std::string_view part(text.data() + start, (cr == std::string::npos ? text.size() : cr) - start);
    // The body runs at least once, so an empty part still gives a line: two carriage returns in a
    // row leave a blank line between.
    do {
      if (part.size() > width) {
        // The last blank among the first width - 1 characters ends the line.
        size_t blank = width >= 2 ? part.substr(0, width - 1).rfind(' ') : std::string_view::npos;
        // For width 10 and "hello big world", the first 9 characters have their last blank at
        // index 5, so the cut is 6 and "big world" remains. The width is at least 1, so each cut
        // shortens the part and the loop ends.
        size_t cut = blank == std::string_view::npos ? width : blank + 1;
        lines.emplace_back(part.substr(0, cut));
        part.remove_prefix(cut);
      } else {
        lines.emplace_back(part);
        part = {};
      }
    } while (!part.empty());
    if (cr == std::string::npos) return lines;
    start = cr + 1;
  }
}

}  // namespace

void Thing::Say(const platform::Cp437Text& text) const {
  if (!OutputEnabled || console::Window == nullptr) return;
  platform::WindowRect w = platform::ConsoleWindow();
  // Edges 0 and 79 give 77. The floor of 1 keeps a very narrow window from turning a negative
  // width into a huge size_t.
  size_t width = static_cast<size_t>(std::max(1, w.right - w.left - 2));
  for (std::string& line : BreakLines(text.Bytes(), width)) {
    console::Window->WriteLine(platform::Cp437Text::FromCp437(std::move(line)));
  }
}

bool NameMatches(const std::string& stored, const std::string& typed) {
  // Accents are folded first: é becomes e and then E. In the other order it would end as e and
  // fail to match a typed E.
  return UpperCase(FoldAccents(stored)) == UpperCase(FoldAccents(typed));
}

bool SameText(const std::string& a, const std::string& b) { return UpperCase(a) == UpperCase(b); }

}  // namespace world
