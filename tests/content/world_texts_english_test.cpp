// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/world_texts_english.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "all_world_texts.h"
#include "game_text.h"
#include "temporary_folder.h"

namespace content::world_texts_english {
namespace {

using testing_support::FileContents;
using testing_support::GameBytes;
using testing_support::HasStrayControl;

struct Constant {
  std::string key;  // room namespace and constant, "room01::kDescPuerta"
  std::string text;
};

// The text constants of one of the world's text headers, in the order they
// are written, each with its string literals joined and their escapes read.
std::vector<Constant> ConstantsOf(const std::string& header) {
  const std::string source = FileContents(std::string(MORVANDIA_CONTENT_SOURCES) + "/" + header);
  const auto word_at = [&source](size_t at) {
    size_t end = at;
    while (end < source.size() &&
           (std::isalnum(static_cast<unsigned char>(source[end])) || source[end] == '_'))
      ++end;
    return source.substr(at, end - at);
  };
  constexpr std::string_view kRoom = "namespace room";
  constexpr std::string_view kConstant = "std::string_view k";
  std::vector<Constant> constants;
  std::string room;
  for (size_t at = 0; at < source.size(); ++at) {
    if (source.compare(at, kRoom.size(), kRoom) == 0) {
      room = word_at(at + kRoom.size() - 4);
      continue;
    }
    if (source.compare(at, kConstant.size(), kConstant) != 0) continue;
    const std::string name = word_at(at + kConstant.size() - 1);
    Constant constant{room + "::" + name, ""};
    for (at += kConstant.size() - 1 + name.size(); at < source.size() && source[at] != ';'; ++at) {
      if (source[at] != '"') continue;
      for (++at; source[at] != '"'; ++at) {
        char ch = source[at];
        if (ch == '\\') ch = source[++at] == 'r' ? '\r' : source[at];
        constant.text += ch;
      }
    }
    constants.push_back(std::move(constant));
  }
  return constants;
}

std::vector<std::string> KeysOf(const std::vector<Constant>& constants) {
  std::vector<std::string> keys;
  for (const Constant& constant : constants) keys.push_back(constant.key);
  return keys;
}

// The keys of `keys` that `other` lacks.
std::vector<std::string> Lacking(const std::vector<std::string>& keys,
                                 const std::vector<std::string>& other) {
  std::vector<std::string> lacking;
  for (const std::string& key : keys) {
    if (std::ranges::find(other, key) == other.end()) lacking.push_back(key);
  }
  return lacking;
}

// Both editions name the same texts in the same order, and the reading of the
// Spanish header gives exactly the texts the game says, so nothing was missed.
TEST(WorldTextsEnglish, HasTheKeysOfTheSpanishTexts) {
  const std::vector<Constant> spanish = ConstantsOf("world_texts.h");
  const std::vector<std::string> spanish_keys = KeysOf(spanish);
  const std::vector<std::string> english_keys = KeysOf(ConstantsOf("world_texts_english.h"));
  EXPECT_EQ(Lacking(spanish_keys, english_keys), std::vector<std::string>()) << "not in English";
  EXPECT_EQ(Lacking(english_keys, spanish_keys), std::vector<std::string>()) << "not in Spanish";
  EXPECT_TRUE(english_keys == spanish_keys) << "the same keys in another order";

  std::vector<std::string> read;
  for (const Constant& constant : spanish) read.push_back(constant.text);
  std::vector<std::string> said;
  for (const world_texts::NamedText& entry : world_texts::AllWorldTexts()) {
    said.emplace_back(entry.text);
  }
  std::ranges::sort(read);
  std::ranges::sort(said);
  EXPECT_EQ(read, said);
}

TEST(WorldTextsEnglish, EveryTextFitsTheGame) {
  for (const Constant& constant : ConstantsOf("world_texts_english.h")) {
    SCOPED_TRACE(constant.key);
    const std::optional<std::string> bytes = GameBytes(constant.text);
    ASSERT_TRUE(bytes.has_value()) << "outside code page 437";
    EXPECT_FALSE(bytes->empty());
    EXPECT_LE(bytes->size(), 255u);
    EXPECT_FALSE(HasStrayControl(*bytes));
  }
}

std::vector<std::string> MirroredLines(std::string_view text) {
  std::vector<std::string> lines;
  for (size_t start = 0;;) {
    const size_t end = text.find('\r', start);
    const std::string_view line = text.substr(start, end - start);
    lines.emplace_back(line.rbegin(), line.rend());
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// Read in a mirror side by side, the two halves name the seven marks as the
// player types them, the rooms where they must lie, and the two beings to kill.
TEST(WorldTextsEnglish, TheManuscriptReadInAMirrorTellsTheWayOut) {
  const std::pair<std::string_view, std::string_view> expected[] = {
      {"TORCH", "WITH THE GUESTS"},
      {"PENDULUM", "WHERE ONE SMOKES"},
      {"MIRROR", "IN THE DAUGHTER'S ROOM"},
      {"BOAT", "ON THE MISTY BANK"},
      {"DIAMOND ROSE", "AT THE LAKE BOTTOM"},
      {"SHIELD OF ACHILLES", "IN THE ABANDONED CITY"},
      {"MOEBIUS STRIP", "AT THE TOWER'S FOOT"},
      {"DAUGHTER DEAD", "LET THE MONSTER DIE"},
  };
  const std::string_view chalice_start = "The following words are engraved on it:\r\r\"";
  std::string_view engraving = room46::kDescCaliz;
  ASSERT_TRUE(engraving.starts_with(chalice_start) && engraving.ends_with('"'));
  engraving.remove_prefix(chalice_start.size());
  engraving.remove_suffix(1);
  const std::vector<std::string> tablet = MirroredLines(room44::kDescTablillaDeMadera);
  const std::vector<std::string> chalice = MirroredLines(engraving);

  ASSERT_EQ(tablet.size(), 9u);  // a heading, then the eight lines
  ASSERT_EQ(chalice.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(tablet[i + 1], expected[i].first);
    EXPECT_EQ(chalice[i], expected[i].second);
  }
}

}  // namespace
}  // namespace content::world_texts_english
