// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/command_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

using console::CommandLog;

// Lines are appended in order, so a line's place in the list is also its index in the log.
CommandLog LogOf(const std::vector<std::string>& lines) {
  CommandLog log;
  for (const std::string& line : lines) log.Append(line);
  return log;
}

TEST(CommandLogTest, MatchesPrefixTakesSmallAToZAsCapitalsAndEverythingElseExactly) {
  struct Case {
    std::string entry;
    std::string prefix;
    bool matches;
  };
  // Only a to z are folded, so "ñ" does not match "Ñ". '[' and '{' differ by 0x20, just as a
  // capital and its small letter do, so the last case fails if folding merely masks that bit.
  const Case cases[] = {
      {"ABRIR PUERTA", "ab", true},
      {"Abrir puerta", "aB", true},
      {"abrir puerta", "AB", true},
      {"abrir", "abrir", true},
      {"abrir", "", true},
      {"ab", "abc", false},
      {"tomar", "ab", false},
      {platform::Cp437FromUtf8("ÑANDU"), platform::Cp437FromUtf8("ñ"), false},
      {platform::Cp437FromUtf8("ñandu"), platform::Cp437FromUtf8("ñ"), true},
      {platform::Cp437FromUtf8("ÉXITO"), platform::Cp437FromUtf8("é"), false},
      {"[x]", "{x", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommandLog::MatchesPrefix(c.entry, c.prefix), c.matches) << c.entry << " / " << c.prefix;
  }
}

TEST(CommandLogTest, IndexesWrapAroundAtBothEnds) {
  CommandLog log = LogOf({"a", "b", "c"});
  EXPECT_EQ(log.PrevIndex(0), 2);
  EXPECT_EQ(log.PrevIndex(2), 1);
  EXPECT_EQ(log.NextIndex(2), 0);
  EXPECT_EQ(log.NextIndex(0), 1);
}

TEST(CommandLogTest, SearchesWalkThroughTheMatchingEntriesAndWrapAround) {
  CommandLog log = LogOf({"tomar espada", "ir norte", "Tomar daga", "TOMAR capa"});
  using Step = std::string (CommandLog::*)(std::string_view);
  // Pointers to members let each row of the table choose its direction.
  const Step back = &CommandLog::SearchBackward;
  const Step forth = &CommandLog::SearchForward;
  struct Case {
    Step search;
    std::string prefix;
    std::string found;
    int recall_index;
  };
  // One sequence: each search starts from the entry the one before found.
  const Case cases[] = {
      {back, "tom", "TOMAR capa", 3}, {back, "tom", "Tomar daga", 2},    {back, "tom", "tomar espada", 0},
      {back, "tom", "TOMAR capa", 3}, {forth, "tom", "tomar espada", 0}, {forth, "", "ir norte", 1},
      {back, "xyz", "", 1},           {forth, "ir", "ir norte", 1},      {back, "IR NORTE Y MAS", "", 1},
  };
  // A search steps off the current entry before it compares, and looks at that entry last. Going
  // back from index 0 thus starts at 3, and "ir" searched forward from 1 goes full circle to 1. A
  // failed search returns an empty string and leaves the index alone.
  for (const Case& c : cases) {
    EXPECT_EQ((log.*c.search)(c.prefix), c.found) << c.prefix;
    EXPECT_EQ(log.RecallIndex(), c.recall_index) << c.prefix;
  }
}

TEST(CommandLogTest, ANewLogRecallsTheNewestEntryFirstAndAppendingKeepsTheRecallPosition) {
  CommandLog log = LogOf({"uno", "dos"});
  EXPECT_EQ(log.RecallIndex(), 0);
  // The index starts at 0, so one step back wraps to the newest entry, "dos" at index 1. After
  // "tres" is appended the index is still 1, and the next step back gives "uno" at 0.
  EXPECT_EQ(log.SearchBackward(""), "dos");
  log.Append("tres");
  EXPECT_EQ(log.RecallIndex(), 1);
  EXPECT_EQ(log.SearchBackward(""), "uno");
  EXPECT_EQ(log.SearchForward(""), "dos");
}

TEST(CommandLogTest, WithOneEntryBothSearchesRecallItWhenItMatches) {
  CommandLog log = LogOf({"mirar"});
  // With a single entry the step wraps onto the entry itself, in both directions.
  EXPECT_EQ(log.SearchBackward("mi"), "mirar");
  EXPECT_EQ(log.SearchForward("mi"), "mirar");
  EXPECT_EQ(log.SearchBackward("x"), "");
  EXPECT_EQ(log.RecallIndex(), 0);
}

TEST(CommandLogTest, GrowsPastTheLimitOfTheWorldsLists) {
  CommandLog log;
  for (int i = 0; i < 20000; ++i) log.Append("ir " + std::to_string(i));
  EXPECT_EQ(log.Count(), 20000);
  EXPECT_EQ(log.At(19999), "ir 19999");
  // The search passes all the newer entries before it returns to index 0. No other entry begins
  // with "ir 0", since the numbers have no leading zeros.
  EXPECT_EQ(log.SearchBackward("ir 0"), "ir 0");
  EXPECT_EQ(log.RecallIndex(), 0);
}

}  // namespace
