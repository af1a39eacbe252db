// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace console {

// The two texts behind the main menu's help entries, one UTF-8 line per
// element. Every line fits one screen row: at most 80 characters, each of
// them a code page 437 character.

inline constexpr std::size_t kIntroductionLineCount = 32;
inline constexpr std::size_t kAdviceLineCount = 222;

// The story so far: how the player came to wake inside Morvandia, and what
// has to be done there.
extern const std::array<std::string_view, kIntroductionLineCount> IntroductionText;

// How to play: a method for beginners, every command word with examples, the
// keys of the line editor, what the program needs and its options, and the
// makers' credit and contact.
extern const std::array<std::string_view, kAdviceLineCount> AdviceText;

// The same advice for the browser's page: where the other describes the
// command-line options, this one describes the page's buttons and its two
// views, on the same lines, so that every page of it shows the same part.
extern const std::array<std::string_view, kAdviceLineCount> PageAdviceText;

// Which advice the menu's "Consejos" shows, chosen once at start-up; the
// one with the command-line options until then. It is shown in the
// edition's language, as the introduction is.
enum class AdviceFor { CommandLine, Page };
void ChooseAdvice(AdviceFor reader);
std::span<const std::string_view> ChosenAdvice();
std::span<const std::string_view> ChosenIntroduction();

// The advice with other lines in place of some of its own: each part's
// lines from the line that equals `replaced_from` on. Makes the page's
// advice of each language from its other advice.
struct ReplacedLines {
  std::string_view replaced_from;
  std::vector<std::string_view> lines;
};
std::array<std::string_view, kAdviceLineCount> WithLinesReplaced(
    const std::array<std::string_view, kAdviceLineCount>& text, std::span<const ReplacedLines> parts);

// How lines of the help texts laid out for the eye (examples in columns, a
// table of keys, a formula drawn with box characters) read as sentences:
// the lines as they stand, one after the other, and the sentence that says
// them all.
struct SpokenLines {
  std::vector<std::string_view> shown;
  std::string_view spoken;
};
// Those of the edition's language.
const std::vector<SpokenLines>& SpokenHelpLines();

}  // namespace console
