// SPDX-License-Identifier: GPL-2.0-or-later
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "small_world_game.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Lines;

// Saving and replaying traces through the commands, in a folder of its own.
class GameTraceTest : public testing_support::SmallWorldGame {
 protected:
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  std::string Read(const std::string& name) const { return testing_support::FileContents(Path(name)); }
  // Binary mode keeps the bytes as given, and the unnamed stream closes at the end of the
  // statement, so the file is complete before the game reads it.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }

  // GoogleTest makes a new fixture for each test, so each starts with an empty folder; the test of
  // empty names relies on that.
  const testing_support::TemporaryFolder folder{"morvandia-game-trace"};
};

// Looking leaves no line in the file, and saving neither logs itself nor empties the log.
TEST_F(GameTraceTest, SalvarWritesTheLoggedLinesAsTyped) {
  Type("tomar espejo");
  Type("mirar");
  Type("Ir al Pasadizo");
  EXPECT_EQ(Type("SALVAR", Path("PARTIDA.TXT")), Lines{"¿Nombre del fichero rastro?"});
  EXPECT_EQ(Read("PARTIDA.TXT"), "tomar espejo\r\nIr al Pasadizo\r\n");
  EXPECT_EQ(LogEntries(), (Lines{"tomar espejo", "Ir al Pasadizo"}));
}

// A replay says an empty line, the echoed command and then its answer, for each line of the trace.
// The "ejecutar" that started it does not enter the log.
TEST_F(GameTraceTest, EjecutarEchoesEachLineAndKeepsTheTraceAsTheLog) {
  Write("PARTIDA.TXT", "tomar espejo\r\nmirar espejo\r\nIr al Pasadizo\r\n");
  EXPECT_EQ(Type("ejecutar", Path("PARTIDA.TXT")),
            (Lines{"¿Nombre del fichero rastro?", "", "► tomar espejo", "Ok.", "", "► mirar espejo",
                   "Es Espejo.", "", "► Ir al Pasadizo", "Baja por el pasadizo."}));
  // Every line of the file is in the log once, even one not logged when typed.
  EXPECT_EQ(LogEntries(), (Lines{"tomar espejo", "mirar espejo", "Ir al Pasadizo"}));
  EXPECT_EQ(player().CurrentRoom(), &RoomNo(2));
  EXPECT_FALSE(game().Replaying());
  // The window recalls from the new log.
  EXPECT_EQ(window.History(), game().Log());
  // Play goes on from where the trace led, and new commands are added behind the replayed ones.
  Type("tomar aguja");
  EXPECT_EQ(LogEntries().back(), "tomar aguja");
}

// The third line kills the player, so the fourth is never echoed or run, yet all four lines stay
// in the log.
TEST_F(GameTraceTest, AReplayStopsAtTheDeathOfThePlayerAndKeepsTheRestInTheLog) {
  Write("MUERTE.TRK", "tomar espejo\r\nir pasadizo\r\nir arco\r\ntomar aguja\r\n");
  Lines said = Type("ejecutar", Path("MUERTE.TRK"));
  EXPECT_TRUE(game().Finished());
  EXPECT_EQ(std::count(said.begin(), said.end(), "► tomar aguja"), 0);
  EXPECT_EQ(game().Log()->Count(), 4);
}

TEST_F(GameTraceTest, AMissingTraceEmptiesTheLogAndSaysSo) {
  Type("tomar espejo");
  EXPECT_EQ(Type("ejecutar", Path("NADA.TRK")),
            (Lines{"¿Nombre del fichero rastro?", "Fichero rastro no encontrado."}));
  // The earlier "tomar espejo" is gone from the log, so there is nothing to save and no file is
  // made.
  EXPECT_EQ(Type("salvar", Path("X.TRK")), (Lines{"¿Nombre del fichero rastro?", "No hay nada que salvar."}));
  EXPECT_FALSE(fs::exists(folder / "X.TRK"));
}

TEST_F(GameTraceTest, AnEmptyNameDoesNothingForEitherCommand) {
  Type("tomar espejo");
  // The first Return ends the command, the second answers the name prompt with nothing.
  host.TypeKeys("salvar\r\r");
  game().ReadCommand();
  game().PrepareCommand();
  game().Execute();
  host.TypeKeys("ejecutar\r\r");
  game().ReadCommand();
  game().PrepareCommand();
  game().Execute();
  // Giving no name keeps the log, unlike naming a file that is missing.
  EXPECT_EQ(LogEntries(), Lines{"tomar espejo"});
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(GameTraceTest, AFailedSaveSaysSoAndTheGameGoesOnWithItsLog) {
  Type("tomar espejo");
  // A regular file cannot hold another, so a path below it fails whatever rights the user has.
  Write("ARCHIVO", "");
  EXPECT_EQ(Type("salvar", Path("ARCHIVO/X.TRK")),
            (Lines{"¿Nombre del fichero rastro?", "Error salvando fichero rastro."}));
  EXPECT_EQ(LogEntries(), Lines{"tomar espejo"});
}

TEST_F(GameTraceTest, ANestedEjecutarRunsItsTraceWholeAndEndsTheOuterReplay) {
  Write("INTERIOR.TRK", "tomar espejo\r\n");
  Write("EXTERIOR.TRK", "ejecutar\r\ntomar balanza\r\n");
  // The hand-written "ejecutar" asks for its name from the keyboard.
  host.TypeKeys("ejecutar\r" + Path("EXTERIOR.TRK") + "\r" + Path("INTERIOR.TRK") + "\r");
  game().ReadCommand();
  game().PrepareCommand();
  // This one call runs both replays, so the inner file's name had to be among the keys beforehand.
  game().Execute();
  Lines said = Said();
  // The inner trace replaces the log and is not merged into it: the outer "ejecutar" and its
  // unread line are both gone.
  EXPECT_EQ(LogEntries(), Lines{"tomar espejo"});
  EXPECT_EQ(std::count(said.begin(), said.end(), "► tomar balanza"), 0);
  EXPECT_EQ(std::count(said.begin(), said.end(), "► tomar espejo"), 1);
}

TEST_F(GameTraceTest, ATraceThatNamesItselfAgainAndAgainDoesNotGrowTheStack) {
  // Each replay of the trace asks for the next one; tens of thousands of
  // nestings once overflowed the stack.
  Write("OTRA.TRK", "ejecutar\r\n");
  constexpr int kNestings = 60000;
  std::string names;
  // One name for each replay: the typed command uses the first, and each replayed "ejecutar" uses
  // the next.
  for (int i = 0; i < kNestings; ++i) names += Path("OTRA.TRK") + "\r";
  // The last Return is an empty name. It answers the prompt of the final replay, which then does
  // nothing, and so the chain ends.
  host.TypeKeys("ejecutar\r" + names + "\r");
  game().ReadCommand();
  game().PrepareCommand();
  game().Execute();
  EXPECT_FALSE(game().Replaying());
  // Each replay replaced the log with its single line, so one entry remains and not 60000.
  EXPECT_EQ(LogEntries(), Lines{"ejecutar"});
  EXPECT_EQ(Type("tomar espejo"), Lines{"Ok."});
}

}  // namespace
