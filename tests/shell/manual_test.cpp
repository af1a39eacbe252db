// The manual page names what the program's own help names.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "console/help_texts.h"
#include "shell/options.h"

namespace {

// The options ("--name") that a text names.
std::set<std::string> OptionsIn(const std::string& text) {
  std::set<std::string> options;
  const std::regex option("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator();
       ++it) {
    options.insert(it->str());
  }
  return options;
}

// The manual page's source with its escaped hyphens plain.
std::string Manual() {
  std::ifstream in(MORVANDIA_MANUAL);
  std::stringstream source;
  source << in.rdbuf();
  return std::regex_replace(source.str(), std::regex(R"(\\-)"), "-");
}

TEST(ManualTest, NamesEveryOptionOfTheUsageAndTheAdvice) {
  const std::string manual = Manual();
  ASSERT_FALSE(manual.empty()) << MORVANDIA_MANUAL;
  std::string advice;
  for (std::string_view line : console::AdviceText) advice += std::string(line) + "\n";
  std::set<std::string> options = OptionsIn(shell::UsageText());
  options.merge(OptionsIn(advice));
  const std::set<std::string> in_manual = OptionsIn(manual);
  for (const std::string& option : options) EXPECT_TRUE(in_manual.contains(option)) << option;
}

}  // namespace
