// SPDX-License-Identifier: GPL-2.0-or-later
// "DESHACER" on the whole world: the world it leaves is the one the commands
// before the taken-back one make on a fresh world, and the log loses the line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "command/trace_file.h"
#include "temporary_folder.h"
#include "winning_trace.h"
#include "world_picture.h"
#include "world_session.h"

namespace {

using Lines = std::vector<std::string>;

// Checks undo by comparing pictures of whole worlds. PlayTurns drives the session's own game,
// WorldAfter makes the reference picture on a second game, and ExpectTakenBack reads the answer to
// the undo. Both games speak through the fixture's one output, so the helpers end with Said() to
// keep old text out of the next answer.
class UndoTest : public WorldSession {
 protected:
  // Each line typed after the main loop's test, which runs the events.
  void PlayTurns(std::span<const char* const> lines) {
    for (const char* line : lines) {
      // The result is dropped on purpose: unlike Play, this goes on after a death, so a fatal line
      // may be among the lines.
      Over();
      Type(line);
    }
    // The events after the last line must run too, since they can be what kills the player.
    Over();
    Said();
  }

  // The picture of the world the lines make on a game of its own.
  std::string WorldAfter(std::span<const char* const> lines) {
    // Made with the same arguments as the session's player, so that the two pictures can be equal.
    world::Character other_player{"Indy", "Sad"};
    content::WorldGame other{&other_player, command::VerbTable};
    other.MakeFreshWorld();
    testing_support::CarryOutAll(other, lines);
    // The window outlives `other`, so its history is set to the session's own log before `other`
    // goes out of scope.
    window.SetHistory(game.Log());
    Said();
    return Picture(other, other_player);
  }

  Lines LogLines() const { return testing_support::Utf8Entries(*game.Log()); }

  // What an undo says: the room looked at, then what was taken back.
  static void ExpectTakenBack(const Lines& answer, const std::string& line) {
    // Guards front() and back() below. A failed ASSERT leaves only this function, and the calling
    // test goes on.
    ASSERT_GE(answer.size(), 2u);
    EXPECT_EQ(answer.front().rfind("Usted se encuentra en ", 0), 0u) << answer.front();
    EXPECT_EQ(answer.back(), "Deshecho: " + line + ".");
  }
};

// `before` is played on the session and on the reference game; `undone` is then typed on the
// session alone and taken back.
struct UndoCase {
  const char* what;
  std::vector<const char*> before;
  const char* undone;
  // False where `undone` leaves the picture as it was. The undo must still name that line and take
  // it out of the log.
  bool changes_world = true;
};

const std::vector<const char*> kToTheTrunk = {"abrir puerta",
                                              "atravesar puerta",
                                              "abrir puerta azul respondiendo Nelu",
                                              "atravesar puerta azul",
                                              "atravesar agujero",
                                              "abrir puerta del baúl diciendo GLUP",
                                              "atravesar puerta del baúl"};

// The pañuelo is fetched before the metal door is crossed: the case "a death in the crossing" goes
// through that door without it and dies.
const std::vector<const char*> kIntoTheKitchen = {"abrir puerta",
                                                  "atravesar puerta",
                                                  "abrir puerta azul respondiendo nelu",
                                                  "atravesar puerta azul",
                                                  "tomar pañuelo",
                                                  "atravesar puerta azul",
                                                  "abrir puerta de metal",
                                                  "atravesar puerta de metal"};

// Both lists come by value, so the shared routes stay as they are for the other cases.
std::vector<const char*> Then(std::vector<const char*> lines, std::vector<const char*> more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// The winning game up to (not including) its line that starts so.
std::vector<const char*> WinningUpTo(std::string_view line) {
  // Lines are compared whole, and the first equal one ends the copy. If none is equal, the entire
  // trace is returned.
  std::vector<const char*> lines;
  for (const char* winning : testing_support::kWinningTrace) {
    if (line == winning) break;
    lines.push_back(winning);
  }
  return lines;
}

// Filled at start-up from the routes above, which must stay defined before it in this file. An
// empty `before` means that the undo has to lead back to the fresh world.
const UndoCase kUndoCases[] = {
    {"moving", {"abrir puerta"}, "atravesar puerta"},
    {"taking", kToTheTrunk, "tomar piedra verde"},
    {"opening", {}, "abrir puerta"},
    {"a refused door", {"abrir puerta", "atravesar puerta"}, "abrir puerta azul respondiendo Nube", false},
    {"breaking", WinningUpTo("romper árbol de marfil con hacha"), "romper árbol de marfil con hacha"},
    {"killing, and the chalice it makes appear", WinningUpTo("matar hija del hechicero con aguja"),
     "matar hija del hechicero con aguja"},
    {"giving",
     Then(kIntoTheKitchen,
          {"tomar pescado", "atravesar puerta de metal", "atravesar puerta azul", "atravesar agujero",
           "abrir puerta del baúl diciendo GLUP", "atravesar puerta del baúl"}),
     "dar pescado a gato"},
    {"dropping all", Then(kToTheTrunk, {"tomar piedra verde"}), "dejar todo"},
    {"a death in the crossing",
     {"abrir puerta", "atravesar puerta", "abrir puerta de metal"},
     "atravesar puerta de metal"},
    {"a death by the events after it", Then(kIntoTheKitchen, {}), "dejar pañuelo"},
};

// GoogleTest finds this by argument-dependent lookup and shows the label in place of the raw bytes
// of the case.
void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.what; }

class UndoEachKindTest : public UndoTest, public testing::WithParamInterface<UndoCase> {};

TEST_P(UndoEachKindTest, LeavesTheWorldTheCommandsBeforeMakeAndTakesTheLineOutOfTheLog) {
  const UndoCase& c = GetParam();
  const std::string expected = WorldAfter(c.before);
  PlayTurns(c.before);
  const std::string before = Picture(game, player);
  // The main loop's order around one command: events, command, events. The second call lets "dejar
  // pañuelo" become fatal before the undo is typed.
  Over();
  Type(c.undone);
  Over();
  Said();
  // Without this a case could pass for nothing: if `undone` had no effect, the world would equal
  // the expected one even with an undo that did nothing.
  ASSERT_EQ(Picture(game, player) != before, c.changes_world);
  ExpectTakenBack(Type("deshacer"), c.undone);
  EXPECT_EQ(Picture(game, player), expected);
  // Holds for the fatal cases as well: the undo brings the player back to life.
  EXPECT_FALSE(game.Finished());
  EXPECT_EQ(LogLines(), Lines(c.before.begin(), c.before.end()));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, UndoEachKindTest, testing::ValuesIn(kUndoCases));

TEST_F(UndoTest, TakesTheReportsOfProgressAfterTheCommandWithIt) {
  PlayTurns(
      std::vector<const char*>{"abrir puerta", "porciento", "atravesar puerta", "porciento", "porciento"});
  ExpectTakenBack(Type("deshacer"), "atravesar puerta");
  // Of the five lines, the undo drops the crossing and the two reports after it; the report before
  // the crossing stays, as it belongs to "abrir puerta".
  EXPECT_EQ(LogLines(), (Lines{"abrir puerta", "porciento"}));
  ExpectTakenBack(Type("Deshacer"), "abrir puerta");
  EXPECT_EQ(LogLines(), (Lines{}));
  // A report of progress alone is nothing to take back.
  Type("porciento");
  EXPECT_EQ(Type("deshacer"), (Lines{"No hay nada que deshacer."}));
  EXPECT_EQ(LogLines(), (Lines{"porciento"}));
}

// The world is rebuilt out of sight and at once: the thuds of the doors the
// player walked into are not played again.
TEST_F(UndoTest, RebuildsTheWorldWithoutItsSounds) {
  // The door is still closed for both crossings, and both come before the undone line, so they are
  // part of the world that has to be rebuilt.
  const char* bumps[] = {"atravesar puerta", "atravesar puerta", "abrir puerta"};
  PlayTurns(bumps);
  // The bumps have just sounded their own thuds; only the tones of the undo may be searched.
  host.ClearTones();
  Over();
  const Lines answer = Type("deshacer");
  ExpectTakenBack(answer, "abrir puerta");
  // The thud falls from 500 Hz in steps of 5; the look around's rumble is
  // the only sound the undo makes.
  std::vector<uint16_t> sounded;
  // Entries of frequency 0 are left out, so that they cannot split the run 500, 495, 490 and hide
  // a thud.
  for (const auto& tone : host.Tones()) {
    if (tone.freq_hz != 0) sounded.push_back(tone.freq_hz);
  }
  const std::vector<uint16_t> thud_start = {500, 495, 490};
  EXPECT_EQ(std::search(sounded.begin(), sounded.end(), thud_start.begin(), thud_start.end()), sounded.end());
}

TEST_F(UndoTest, RepeatedGoesBackToTheStartThenSaysThereIsNothingMore) {
  const std::vector<const char*> lines = WinningUpTo("atravesar río negro");
  const std::string fresh = WorldAfter({});
  PlayTurns(lines);
  // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0
  // without wrapping. Each undo must take back exactly one line.
  for (size_t i = lines.size(); i-- > 0;) ExpectTakenBack(Type("deshacer"), lines[i]);
  EXPECT_EQ(Picture(game, player), fresh);
  EXPECT_EQ(Type("deshacer"), (Lines{"No hay nada que deshacer."}));
  EXPECT_EQ(LogLines(), Lines{});
}

TEST_F(UndoTest, IsNeverLoggedAndCommandsThatChangeNothingAreNotTakenBack) {
  PlayTurns(std::vector<const char*>{"abrir puerta", "mirar", "inventario", "xyzzy"});
  // The undo passes over the three lines typed later and reaches the last one that counts.
  ExpectTakenBack(Type("deshacer"), "abrir puerta");
  EXPECT_EQ(LogLines(), Lines{});
  Type("abrir puerta");
  Type("deshacer");
  Type("abrir puerta");
  // One entry only: the first "abrir puerta" went with the undo, and "deshacer" left no line of
  // its own.
  EXPECT_EQ(LogLines(), Lines{"abrir puerta"});
}

class UndoWithFilesTest : public UndoTest {
 protected:
  std::string PathOf(const char* name) const { return (folder / name).string(); }
  // The game asks for a trace's name; this one is typed at the question.
  Lines TypeWithName(const std::string& line, const std::string& name) {
    // The keys are queued before the command, because Type returns only once the command has been
    // carried out, question included. The "\r" ends the name.
    host.TypeKeys(name + "\r");
    return Type(line);
  }
  std::string Contents(const char* name) const { return testing_support::FileContents(PathOf(name)); }

  const testing_support::TemporaryFolder folder{"morvandia-undo"};
};

TEST_F(UndoWithFilesTest, AfterAMidGameReplayGoesBackThroughItAndBeforeIt) {
  {
    // The inner block closes the stream, so the file is completely written before the game reads
    // it.
    std::ofstream trace(PathOf("mitad.trk"), std::ios::binary);
    trace << "atravesar puerta\r\nmirar\r\ntomar espejo\r\n";
  }
  const std::string fresh = WorldAfter({});
  const std::string opened = WorldAfter(std::vector<const char*>{"abrir puerta"});
  PlayTurns(std::vector<const char*>{"abrir puerta"});
  TypeWithName("ejecutar", PathOf("mitad.trk"));
  Over();
  // The replayed lines have taken the place of the log: "abrir puerta" is no longer in it, though
  // its effect is still in the world.
  EXPECT_EQ(LogLines(), (Lines{"atravesar puerta", "mirar", "tomar espejo"}));
  ExpectTakenBack(Type("deshacer"), "tomar espejo");
  EXPECT_EQ(LogLines(), (Lines{"atravesar puerta", "mirar"}));
  ExpectTakenBack(Type("deshacer"), "atravesar puerta");
  // "mirar" outlives the undo of the line before it; unlike a report of progress, it is not taken
  // along.
  EXPECT_EQ(LogLines(), (Lines{"mirar"}));
  EXPECT_EQ(Picture(game, player), opened);
  // The command before the replay is the world's, no longer the log's.
  ExpectTakenBack(Type("deshacer"), "abrir puerta");
  EXPECT_EQ(LogLines(), (Lines{"mirar"}));
  EXPECT_EQ(Picture(game, player), fresh);
}

TEST_F(UndoWithFilesTest, TheTraceSavedAfterUndoingReplaysToTheSameWorld) {
  PlayTurns(std::vector<const char*>{"abrir puerta", "atravesar puerta", "tomar espejo", "porciento"});
  Type("deshacer");
  Type("abrir puerta azul respondiendo Nelu");
  TypeWithName("salvar", PathOf("despues.trk"));
  // Neither the undone "tomar espejo" nor the report after it is saved, and each line ends in CR
  // LF.
  EXPECT_EQ(Contents("despues.trk"),
            "abrir puerta\r\natravesar puerta\r\nabrir puerta azul respondiendo Nelu\r\n");
  const std::string now = Picture(game, player);
  EXPECT_EQ(WorldAfter(std::vector<const char*>{"abrir puerta", "atravesar puerta",
                                                "abrir puerta azul respondiendo Nelu"}),
            now);
}

// What a game leaves to be gone on with: after a death, the world just
// before the command that killed the player, whatever killed.
struct ResumeCase {
  const char* what;
  std::vector<const char*> lines;
  Lines resumable;
};

// In the third case the route itself is harmless and only the last line is cut, as the events
// after it kill.
const ResumeCase kResumeCases[] = {
    {"alive", {"abrir puerta", "mirar", "porciento"}, {"abrir puerta", "porciento"}},
    {"a deadly crossing",
     {"abrir puerta", "atravesar puerta", "abrir puerta de metal", "atravesar puerta de metal"},
     {"abrir puerta", "atravesar puerta", "abrir puerta de metal"}},
    {"the events after a command", Then(kIntoTheKitchen, {"dejar pañuelo"}),
     Lines(kIntoTheKitchen.begin(), kIntoTheKitchen.end())},
    {"giving up, which the history does not hold", {"abrir puerta", "terminar"}, {"abrir puerta"}},
};

void PrintTo(const ResumeCase& c, std::ostream* out) { *out << c.what; }

class ResumableHistoryTest : public UndoTest, public testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumableHistoryTest, EndsJustBeforeTheFatalCommand) {
  PlayTurns(GetParam().lines);
  Lines resumable;
  // The history is in code page 437, so it is converted before being compared with literals such
  // as "pañuelo".
  for (const std::string& line : testing_support::ResumableHistory(game))
    resumable.push_back(platform::Utf8FromCp437(line));
  EXPECT_EQ(resumable, GetParam().resumable);
}

INSTANTIATE_TEST_SUITE_P(EveryEnd, ResumableHistoryTest, testing::ValuesIn(kResumeCases));

TEST_F(UndoWithFilesTest, ADeathInAMidGameReplayEndsTheResumableHistoryBeforeIt) {
  {
    std::ofstream trace(PathOf("muerte.trk"), std::ios::binary);
    // The report after the fatal crossing must not be in the resumable history either.
    trace << "atravesar puerta\r\nabrir puerta de metal\r\natravesar puerta de metal\r\nporciento\r\n";
  }
  PlayTurns(std::vector<const char*>{"abrir puerta"});
  TypeWithName("ejecutar", PathOf("muerte.trk"));
  ASSERT_TRUE(Over());
  // Unlike the log, this history reaches back before the replay to "abrir puerta". These lines are
  // plain ASCII, the same bytes in both encodings, so no conversion is needed.
  EXPECT_EQ(testing_support::ResumableHistory(game),
            (std::vector<std::string>{"abrir puerta", "atravesar puerta", "abrir puerta de metal"}));
}

}  // namespace
