// SPDX-License-Identifier: GPL-2.0-or-later
// English command lines on the whole world, in either edition, and the
// traces both editions share.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "content/room_catalogue.h"
#include "edition_chosen.h"
#include "english_winning_trace.h"
#include "temporary_folder.h"
#include "winning_trace.h"
#include "world_picture.h"
#include "world_session.h"

namespace {

using console::Language;
using testing_support::EditionChosen;
using Lines = std::vector<std::string>;
using Trace = std::vector<const char*>;

const Trace kSpanishTrace(testing_support::kWinningTrace.begin(), testing_support::kWinningTrace.end());
const Trace kEnglishTrace(testing_support::kEnglishWinningTrace.begin(),
                          testing_support::kEnglishWinningTrace.end());

// The winning game with its lines Spanish and English by turns.
Trace MixedTrace() {
  Trace mixed;
  for (size_t i = 0; i < kSpanishTrace.size(); ++i)
    mixed.push_back(i % 2 ? kEnglishTrace[i] : kSpanishTrace[i]);
  return mixed;
}

Trace FirstLines(const Trace& trace, size_t count) { return Trace(trace.begin(), trace.begin() + count); }

class EnglishCommandsTest : public WorldSession {
 protected:
  // Replays the lines as a trace file's.
  void Replay(const Trace& lines) {
    std::vector<std::string> cp437;
    for (const char* line : lines) cp437.push_back(platform::Cp437FromUtf8(line));
    game.ReplayLines(cp437);
    Said();
  }

  // The world the Spanish lines make, typed, on a game of its own, and what
  // that game reports of the player's progress and belongings afterwards.
  struct Outcome {
    std::string world;
    Lines reports;
  };
  Outcome SpanishGame(const Trace& lines) {
    world::Character other_player{"Indy", "Sad"};
    content::WorldGame other{&other_player, command::VerbTable};
    other.MakeFreshWorld();
    testing_support::CarryOutAll(other, lines);
    Said();
    Outcome outcome{Picture(other, other_player), Reports(other)};
    window.SetHistory(game.Log());
    return outcome;
  }

  Lines Reports(command::Game& of) {
    testing_support::CarryOut(of, "porciento");
    testing_support::CarryOut(of, "inventario");
    return Said();
  }
};

struct ReplayCase {
  const char* what;
  Language edition;
  Trace lines;
};

void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.what; }

class EnglishReplayTest : public EnglishCommandsTest, public testing::WithParamInterface<ReplayCase> {};

// Each line is read in the language of its command word, whatever the
// edition: every trace wins, with the world, the progress and the
// belongings of the Spanish game.
TEST_P(EnglishReplayTest, TheWinningGameReplaysToTheWorldOfTheSpanishOne) {
  const ReplayCase& c = GetParam();
  const EditionChosen edition(c.edition);
  const Outcome expected = SpanishGame(kSpanishTrace);
  Replay(c.lines);
  EXPECT_TRUE(game.Won());
  EXPECT_EQ(Picture(game, player), expected.world);
  EXPECT_EQ(Reports(game), expected.reports);
}

INSTANTIATE_TEST_SUITE_P(
    EitherEdition, EnglishReplayTest,
    testing::Values(ReplayCase{"the Spanish trace in the English edition", Language::English, kSpanishTrace},
                    ReplayCase{"the English trace in the Spanish edition", Language::Spanish, kEnglishTrace},
                    ReplayCase{"the English trace in the English edition", Language::English, kEnglishTrace},
                    ReplayCase{"a mixed trace in the Spanish edition", Language::Spanish, MixedTrace()},
                    ReplayCase{"a mixed trace in the English edition", Language::English, MixedTrace()}));

// What an English game saves is what its player typed, and it replays in
// the Spanish edition to the same world.
TEST_F(EnglishCommandsTest, AnEnglishGameSavedReplaysInTheSpanishEdition) {
  const testing_support::TemporaryFolder folder("morvandia-english");
  const std::string trace = (folder / "TRAVEL.TRK").string();
  std::string won_world;
  {
    const EditionChosen english(Language::English);
    Play(kEnglishTrace);
    ASSERT_TRUE(Over());
    EXPECT_EQ(testing_support::Utf8Entries(*game.Log()), Lines(kEnglishTrace.begin(), kEnglishTrace.end()));
    ASSERT_TRUE(game.SaveTrace(trace));
    won_world = Picture(game, player);
  }
  ASSERT_TRUE(game.MakeFreshWorld());
  game.ReplayTrace(trace);
  EXPECT_TRUE(game.Won());
  EXPECT_EQ(Picture(game, player), won_world);
}

struct UndoCase {
  const char* what;
  Language edition;
  bool typed;
  const char* undo;
  const char* undone;  // what the undo says, in the edition's language
};

void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.what; }

class EnglishUndoTest : public EnglishCommandsTest, public testing::WithParamInterface<UndoCase> {};

// The history that an undo replays holds the lines as the player gave them,
// each read in its own language again.
TEST_P(EnglishUndoTest, UndoTakesBackAnEnglishCommand) {
  const UndoCase& c = GetParam();
  const EditionChosen edition(c.edition);
  constexpr size_t kUpToTheAxe = 14;  // the last one takes the axe
  const std::string expected = SpanishGame(FirstLines(kSpanishTrace, kUpToTheAxe - 1)).world;
  if (c.typed) {
    Play(FirstLines(kEnglishTrace, kUpToTheAxe));
  } else {
    Replay(FirstLines(kEnglishTrace, kUpToTheAxe));
  }
  EXPECT_EQ(Type(c.undo).back(), c.undone);
  EXPECT_EQ(Picture(game, player), expected);
}

INSTANTIATE_TEST_SUITE_P(EitherEdition, EnglishUndoTest,
                         testing::Values(UndoCase{"typed in the English edition", Language::English, true,
                                                  "undo", "Undone: get axe."},
                                         UndoCase{"replayed in the Spanish edition", Language::Spanish, false,
                                                  "deshacer", "Deshecho: get axe."}));

// The Spanish edition reads typed lines as it always did; the English one
// understands them.
TEST_F(EnglishCommandsTest, OnlyTheEnglishEditionUnderstandsTypedEnglish) {
  const char* lines[] = {"x door", "look at the door", "i", "score", "open door"};
  for (const char* line : lines) EXPECT_EQ(Type(line), Lines{"No le comprendo."}) << line;
  EXPECT_EQ(game.Log()->Count(), 0);
  const EditionChosen english(Language::English);
  for (const char* line : lines) EXPECT_NE(Type(line), Lines{"No le comprendo."}) << line;
  EXPECT_EQ(testing_support::Utf8Entries(*game.Log()), (Lines{"score", "open door"}));
}

// The weapon, the guard thing, the scales and the wanted gift, named in
// English, are the world's own.
TEST_F(EnglishCommandsTest, EnglishLinesNameTheThingsTheWorldComparesByName) {
  struct Step {
    const char* line;
    const char* answer;  // what it says, where that tells
  };
  const Step steps[] = {
      {"open door", "Ok."},
      {"enter door", nullptr},
      {"open black door", "Ok."},
      {"enter black door", nullptr},
      {"take scales", "Ok."},
      {"weigh the scales", "You try in vain to put the scales on themselves."},
      {"weigh inscription", "The needle points to 1 bag.\n"},
      {"enter black door", nullptr},
      {"open thorn door", "Ok."},
      {"enter thorn door", nullptr},
      {"take dagger", "Ok."},
      {"enter thorn door", nullptr},
      {"kill griffin with the dagger", "queda inmóvil."},
      {"open blue door answering Nelu", "Ok."},
      {"enter blue door", nullptr},
      {"take handkerchief", "Ok."},
      {"enter blue door", nullptr},
      {"open metal door", "Ok."},
      {"enter metal door", "Usted pasa con el pañuelo sobre la nariz."},
      {"take fish", "Ok."},
      {"enter metal door", nullptr},
      {"enter blue door", nullptr},
      {"enter hole", nullptr},
      {"open trunk door saying GLUP", "Ok."},
      {"enter trunk door", nullptr},
      {"give fish to cat", "Thank you very much. I have been waiting for this for a long time."},
  };
  const EditionChosen edition(Language::English);
  for (const Step& step : steps) {
    ASSERT_FALSE(Over()) << step.line;
    // The lines as Say wrapped them, joined back into the text.
    std::string said;
    for (const std::string& line : Type(step.line)) said += line + "\n";
    if (step.answer != nullptr) {
      EXPECT_NE(said.find(step.answer), std::string::npos) << step.line << ": " << said;
    }
  }
}

// Every object, in its room, answers to its English name as to its Spanish
// one; and the English edition lists it by its English name.
TEST_F(EnglishCommandsTest, EveryObjectAnswersToItsEnglishName) {
  const EditionChosen edition(Language::English);
  for (int room = 1; room <= content::kRoomCount; ++room) {
    StandIn(room);
    for (int i = 0; i < RoomNo(room).Count(); ++i) {
      const world::Thing& object = *RoomNo(room).At(i);
      const std::string spanish = platform::Utf8FromCp437(object.NameIn(Language::Spanish));
      const std::string english = platform::Utf8FromCp437(object.NameIn(Language::English));
      EXPECT_NE(english,
                spanish == "Marmidosa" || spanish == "Caronte" || spanish == "Horante" || spanish == "Dragon"
                    ? std::string()
                    : spanish);
      const Lines described = Type("observar " + spanish);
      EXPECT_EQ(Type("examine " + english), described) << "room " << room << ": " << english;
      EXPECT_EQ(Names(room)[static_cast<size_t>(i)], english);
    }
  }
}

}  // namespace
