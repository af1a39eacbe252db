// SPDX-License-Identifier: GPL-2.0-or-later
// The manual page names what the program's own help names.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/help_texts.h"
#include "console/help_texts_english.h"
#include "shell/options.h"
#include "temporary_folder.h"

namespace {

// The options ("--name") that a text names.
std::set<std::string> OptionsIn(std::string_view text) {
  // Digits, capitals and '=' end a name, so "--lang=en" counts as "--lang".
  const auto is_name = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
  std::set<std::string> options;
  for (size_t at = text.find("--"); at != std::string_view::npos; at = text.find("--", at + 2)) {
    size_t end = at + 2;
    while (end < text.size() && is_name(text[end])) ++end;
    // The first condition also guards the index: when it holds, at + 2 lies inside the text. The
    // second drops rules drawn with hyphens, such as "-----", which name no option.
    if (end > at + 2 && text[at + 2] != '-') options.insert(std::string(text.substr(at, end - at)));
  }
  return options;
}

// A manual page's source with its escaped hyphens plain.
std::string Manual(const char* path = MORVANDIA_MANUAL) {
  std::string manual;
  for (char c : testing_support::FileContents(path)) {
    // "\-\-plain" becomes "--plain": the backslash already copied is taken off again when a hyphen
    // follows it. Left in, it would keep OptionsIn from finding any "--" written that way.
    if (c == '-' && !manual.empty() && manual.back() == '\\') manual.pop_back();
    manual += c;
  }
  return manual;
}

// The check runs one way: an option that the help names must be in the manual, but one that the
// manual alone names passes.
TEST(ManualTest, NamesEveryOptionOfTheUsageAndTheAdvice) {
  const std::string manual = Manual();
  ASSERT_FALSE(manual.empty()) << MORVANDIA_MANUAL;
  std::string advice;
  // The line break ends a name that stands last on its line; without it the first letters of the
  // next line would be read as part of the name.
  for (std::string_view line : console::AdviceText) advice += std::string(line) + "\n";
  std::set<std::string> options = OptionsIn(shell::UsageText(console::Language::Spanish));
  options.merge(OptionsIn(advice));
  const std::set<std::string> in_manual = OptionsIn(manual);
  for (const std::string& option : options) EXPECT_TRUE(in_manual.contains(option)) << option;
}

// The English page names what the Spanish texts name, and what the English
// edition's own help adds.
TEST(ManualTest, EnglishPageNamesEveryOptionOfTheUsageAndBothAdvices) {
  const std::string manual = Manual(MORVANDIA_ENGLISH_MANUAL);
  ASSERT_FALSE(manual.empty()) << MORVANDIA_ENGLISH_MANUAL;
  std::string advice;
  for (std::string_view line : console::AdviceText) advice += std::string(line) + "\n";
  for (std::string_view line : console::english::AdviceText) advice += std::string(line) + "\n";
  std::set<std::string> options = OptionsIn(shell::UsageText(console::Language::Spanish));
  // merge adds the names not yet in the set, so an option found in several texts is checked once.
  options.merge(OptionsIn(shell::UsageText(console::Language::English)));
  options.merge(OptionsIn(advice));
  const std::set<std::string> in_manual = OptionsIn(manual);
  for (const std::string& option : options) EXPECT_TRUE(in_manual.contains(option)) << option;
}

// --version prints as GNU programs do, and each manual page gives the same
// licence in its language.
TEST(ManualTest, VersionGivesTheBuildsVersionAndTheLicenceTheManualGives) {
  struct Case {
    console::Language language;
    const char* manual;
    std::string licence;
  };
  const Case cases[] = {
      {console::Language::Spanish, MORVANDIA_MANUAL, "Licencia GPLv2+: GNU GPL versión 2 o posterior"},
      {console::Language::English, MORVANDIA_ENGLISH_MANUAL, "License GPLv2+: GNU GPL version 2 or later"},
  };
  for (const Case& c : cases) {
    // Names the manual page in the failures of this round, as both rounds run the same checks.
    SCOPED_TRACE(c.manual);
    std::vector<std::string> lines;
    std::istringstream version(shell::VersionText(c.language));
    for (std::string line; std::getline(version, line);) lines.push_back(line);
    // The checks below index the first three lines, so fewer must stop the test.
    ASSERT_GE(lines.size(), 3u);
    // The two literals are joined by the compiler, so MORVANDIA_VERSION has to be a string
    // literal.
    EXPECT_EQ(lines[0], "morvandia " MORVANDIA_VERSION);
    EXPECT_EQ(lines[1].rfind("Copyright (C) ", 0), 0u) << lines[1];
    // What follows " <" on the licence line is left out of the comparison; without a " <" the
    // whole line is compared.
    EXPECT_EQ(lines[2].substr(0, lines[2].find(" <")), c.licence);
    std::string manual = Manual(c.manual);
    // The page's source may break the licence sentence over two lines, so line breaks are made
    // spaces before it is searched for.
    std::replace(manual.begin(), manual.end(), '\n', ' ');
    EXPECT_NE(manual.find(c.licence), std::string::npos);
  }
}

}  // namespace
