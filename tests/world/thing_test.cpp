// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/thing.h"

#include <gtest/gtest.h>

#include "game_window_machine.h"
#include "world/text_folding.h"

namespace {
using world::Thing;

// Said() returns the lines written since its previous call, so a test calls it once and drops the
// result before the words it wants to check.
class SayTest : public testing_support::GameWindowMachine {
 protected:
  Thing thing{"Daga", "Una daga.", 1};
};

// A line is ended by a carriage return or, failing that, by the last blank among its first 75
// characters. That blank stays at the end of the line.
TEST_F(SayTest, BreaksAtCarriageReturnsAndWrapsAtSeventyFiveColumns) {
  const std::string word76(76, 'w');
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // Empty text still writes one empty line, a final return adds an empty last line, and exactly 75
  // characters fit without one.
  const Case cases[] = {
      {"", {""}},
      {"A\r\rB", {"A", "", "B"}},
      {"fin\r", {"fin", ""}},
      {std::string(75, 'a'), {std::string(75, 'a')}},
      // The only blank at position 75 ends the first line.
      {std::string(74, 'a') + " b", {std::string(74, 'a') + " ", "b"}},
      // A blank at 74 is the last one among positions 1 to 74.
      {std::string(73, 'a') + " " + std::string(5, 'c'), {std::string(73, 'a') + " ", "ccccc"}},
      // A word longer than 74 characters is cut hard after 75.
      {word76, {std::string(75, 'w'), "w"}},
  };
  for (const Case& c : cases) {
    Said();
    thing.Say(platform::Cp437Text::FromCp437(c.text));
    EXPECT_EQ(Said(), c.lines) << c.text;
  }
}

TEST_F(SayTest, WritesNothingWhileOutputIsDisabled) {
  world::OutputEnabled = false;
  // An empty list means that no line at all was written; even empty text would give one empty line
  // while output is enabled.
  Said();
  thing.Say(platform::Cp437Text::FromUtf8("Silencio"));
  EXPECT_TRUE(Said().empty());
}

// The whole name has to match: a part of it or a trailing blank fails. Both sides are converted
// from UTF-8 first, which makes each accented letter a single byte of code page 437.
TEST(TextComparisonTest, NameMatchesFoldsAccentsAndCaseOfWholeNames) {
  struct Case {
    const char* stored;
    const char* typed;
    bool matches;
  };
  const Case cases[] = {
      {"Puerta de oro", "pUERTA DE ORO", true},
      {"Puerta de oro", "Puerta", false},
      {"Puerta de oro", "Puerta de oro ", false},
      {"Pañuelo", "PANUELO", true},
      {"Pañuelo", "PAÑUELO", true},  // Ñ folds to N too
      {"Cáliz", "caliz", true},
      {"Güiro", "GUIRO", false},  // ü is not in the folding table
  };
  for (const Case& c : cases) {
    EXPECT_EQ(world::NameMatches(platform::Cp437FromUtf8(c.stored), platform::Cp437FromUtf8(c.typed)),
              c.matches)
        << c.stored << " / " << c.typed;
  }
}

TEST(TextComparisonTest, SameTextIgnoresCaseButNotAccents) {
  EXPECT_TRUE(world::SameText("Daga", "DAGA"));
  EXPECT_FALSE(world::SameText(platform::Cp437FromUtf8("Cáliz"), "CALIZ"));
  // The accented letter is the same byte on both sides, so only the plain letters around it need
  // their case ignored.
  EXPECT_TRUE(world::SameText(platform::Cp437FromUtf8("Cáliz"), platform::Cp437FromUtf8("CáLIZ")));
  EXPECT_EQ(world::UpperCase(platform::Cp437FromUtf8("ñandú")),
            platform::Cp437FromUtf8("ñANDú"));  // only a to z change
}

class CollectionTest : public ::testing::Test {
 protected:
  // The raw pointer is read before the move, because the unique_ptr gives the thing up to the
  // list. It lets a test refer to the thing without owning it.
  Thing* Add(Thing& list, const char* name) {
    auto thing = std::make_unique<Thing>(name, "", 1);
    Thing* raw = thing.get();
    list.Append(std::move(thing));
    return raw;
  }
  static std::vector<std::string> Names(const Thing& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.At(i)->Name());
    return names;
  }
  Thing room{"sala", "", world::kTooHeavyToCarry};
};

TEST_F(CollectionTest, RemoveKeepsTheOrderAndAppendPutsLast) {
  Add(room, "a");
  Thing* b = Add(room, "b");
  Add(room, "c");
  // The caller owns the removed thing from here, which keeps b valid for the search below.
  std::unique_ptr<Thing> taken = room.Remove(b);
  EXPECT_EQ(Names(room), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(room.IndexOf(b), -1);
  room.Append(std::move(taken));
  EXPECT_EQ(Names(room), (std::vector<std::string>{"a", "c", "b"}));
  room.InsertAt(0, std::make_unique<Thing>("z", "", 1));
  EXPECT_EQ(Names(room), (std::vector<std::string>{"z", "a", "c", "b"}));
}

// Both names match once case is folded, so the result depends on the order of the list alone.
TEST_F(CollectionTest, FirstMatchFindsTheLowerIndexOfTwoMatchingNames) {
  Thing* first = Add(room, "Llave");
  Add(room, "llave");
  EXPECT_EQ(room.FirstMatch([](const Thing& t) { return world::NameMatches(t.Name(), "LLAVE"); }), first);
  EXPECT_EQ(room.FirstMatch([](const Thing&) { return false; }), nullptr);
}

TEST_F(CollectionTest, ProgrammingErrorsStopWithTheirRunTimeErrorNumbers) {
  // Gives the exit code that the action stopped with, or 0 when it returned normally.
  auto error_of = [](auto action) {
    try {
      action();
    } catch (const platform::ProgramExit& exit) {
      return exit.exit_code;
    }
    return 0;
  };
  Thing stranger("x", "", 1);
  // The room is still empty, so even index 0 is out of range, and so is inserting at 1.
  EXPECT_EQ(error_of([&] { room.At(0); }), world::kErrorIndexRange);
  EXPECT_EQ(error_of([&] { room.Remove(&stranger); }), world::kErrorIndexRange);
  EXPECT_EQ(error_of([&] { room.InsertAt(1, std::make_unique<Thing>("y", "", 1)); }),
            world::kErrorIndexRange);
  // Filling up to the limit relies on the refused insertion above having added nothing; otherwise
  // the last of these appends would already stop.
  for (int i = 0; i < world::kMaxCollectionCount; ++i) room.Append(std::make_unique<Thing>("", "", 1));
  EXPECT_EQ(error_of([&] { room.Append(std::make_unique<Thing>("", "", 1)); }), world::kErrorListFull);
}

// The description is one character over the limit, the shortest text that has to be cut.
TEST(ThingTest, TextsAreKeptToTwoHundredFiftyFiveCharacters) {
  Thing thing(std::string(300, 'n'), std::string(256, 'd'), 7);
  EXPECT_EQ(thing.Name().size(), 255u);
  EXPECT_EQ(thing.Describe().size(), 255u);
  EXPECT_EQ(thing.ExactKind(), world::Kind::Thing);
}

}  // namespace
