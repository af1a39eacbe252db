// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/english_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "command/vocabulary.h"
#include "content/room_catalogue.h"
#include "content/world_tables.h"
#include "world/breakable.h"
#include "world/text_folding.h"
#include "world_session.h"

namespace {

using console::Language;

// Names the game takes for one: the same but for the case of a to z.
std::string Folded(std::string_view name) { return world::UpperCase(std::string(name)); }

// The last test needs the rooms that the session builds, since it walks the live objects in them.
class EnglishNamesTest : public WorldSession {};

// Two sets are compared in both directions: a name of the world without a translation fails, and
// so does a pair in the table that the world never uses.
TEST_F(EnglishNamesTest, EveryNameOfTheWorldHasOneEnglishNameAndNoTwoShareOne) {
  // The rows do not supply this name. Without the seed its translation would go unchecked, and a
  // pair for it would be reported as unknown to the world.
  std::set<std::string> used = {Folded("Cáliz")};  // made during play
  for (const content::WorldRow& row : content::WorldRows()) {
    for (std::string_view name : {row.name, row.weapon, row.tool, row.wanted_thing, row.guard_thing}) {
      // An empty column and kNoThing both mean that the row names nothing there, so neither may
      // reach the lookup below.
      if (!name.empty() && name != content::kNoThing) used.insert(Folded(name));
    }
  }
  for (const std::string& name : used) EXPECT_FALSE(content::english::Name(name).empty()) << name;

  std::set<std::string> spanish;
  std::set<std::string> english;
  for (const content::english::NamePair& pair : content::english::NameTable()) {
    // The insertion reports false when the folded name is already in the set, so a repeat is
    // reported at its second pair.
    EXPECT_TRUE(spanish.insert(Folded(pair.spanish)).second) << "twice: " << pair.spanish;
    EXPECT_TRUE(english.insert(Folded(pair.english)).second) << "shared: " << pair.english;
    EXPECT_TRUE(used.contains(Folded(pair.spanish))) << "no such name in the world: " << pair.spanish;
  }
}

// Every word of an English name survives the line's preparation and leaves
// the command whole: no article, no connector, no quote.
TEST_F(EnglishNamesTest, NoEnglishNameHoldsAWordThatCommandsDropOrSplitAt) {
  for (const content::english::NamePair& pair : content::english::NameTable()) {
    const std::string name(pair.english);
    EXPECT_EQ(name.find('\''), std::string::npos) << name;
    size_t start = 0;
    // "Secret Door" gives "Secret" from 0 to 6, then "Door" from 7 to 11; start becomes 12, past
    // the size of 11, and the loop ends. The min turns a missing space into the end of the name.
    while (start <= name.size()) {
      const size_t end = std::min(name.find(' ', start), name.size());
      const std::string word = name.substr(start, end - start);
      const auto code = static_cast<command::CommandCode>(command::EnglishVerbTable->Lookup(word));
      EXPECT_EQ(command::EnglishArticleTable->Lookup(word), 0) << name;
      EXPECT_FALSE(command::IsConnector(code)) << name;
      start = end + 1;
    }
  }
}

// In each room, hidden things counted, an English name finds only what the
// Spanish name of the same object finds.
TEST_F(EnglishNamesTest, InEachRoomAnEnglishNameReachesWhatItsSpanishNameReaches) {
  for (int room = 1; room <= content::kRoomCount; ++room) {
    std::vector<const world::Thing*> reachable;
    for (int i = 0; i < RoomNo(room).Count(); ++i) {
      const world::Thing* object = RoomNo(room).At(i);
      reachable.push_back(object);
      // The kind is checked first because the cast below is valid only for a Breakable.
      if (object->ExactKind() != world::Kind::Breakable) continue;
      const world::Thing* hidden = static_cast<const world::Breakable*>(object)->HiddenThing();
      if (hidden != nullptr) reachable.push_back(hidden);
    }
    for (const world::Thing* a : reachable) {
      // Each pair is tried in both orders, so a match that held in only one direction would still
      // be examined.
      for (const world::Thing* b : reachable) {
        // The rule runs one way: an English match requires a Spanish one, while a Spanish match
        // without an English one is allowed.
        if (!world::NameMatches(a->NameIn(Language::English), b->NameIn(Language::English))) continue;
        EXPECT_TRUE(world::NameMatches(a->NameIn(Language::Spanish), b->NameIn(Language::Spanish)))
            << "room " << room << ": " << platform::Utf8FromCp437(a->NameIn(Language::Spanish)) << ", "
            << platform::Utf8FromCp437(b->NameIn(Language::Spanish));
      }
    }
  }
}

}  // namespace
