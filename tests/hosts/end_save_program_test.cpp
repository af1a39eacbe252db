// SPDX-License-Identifier: GPL-2.0-or-later
// "S" at the end of a game, through the real program: the saved trace takes
// the recovery trace's place only when it holds the whole game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "piped_program.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNotice = "Para seguir con esta partida: morvandia --continue";

struct EndSave {
  const char* what;
  const char* typed;      // after the menu's Enter, up to the save question
  const char* saved;      // TRAVEL.TRK
  const char* recovered;  // the recovery trace left; empty: none
};

void PrintTo(const EndSave& save, std::ostream* out) { *out << save.what; }

class EndSaveTest : public testing::TestWithParam<EndSave> {};

TEST_P(EndSaveTest, ClearsTheRecoveryTraceOnlyWhenTheSavedOneHoldsTheWholeGame) {
  const EndSave& save = GetParam();
  const testing_support::TemporaryFolder root("end-save");
  fs::create_directories(root / "play");
  testing_support::Result ended;
  {
    const testing_support::CurrentFolder playing(root / "play");
    testing_support::RunningProgram program({"--plain"}, {"XDG_STATE_HOME=" + (root / "state").string()});
    program.Write(std::string("\n") + save.typed + "s\n");
    ended = program.Finish();
  }
  ASSERT_NE(ended.output.find("Salvando rastro hacia TRAVEL.TRK"), std::string::npos) << ended.output;
  EXPECT_EQ(ended.exit_code, 0);
  EXPECT_EQ(testing_support::FileContents(root / "play" / "TRAVEL.TRK"), save.saved);

  const std::vector<std::string> recovered = testing_support::TraceContentsIn(root / "state" / "morvandia");
  if (*save.recovered) {
    EXPECT_EQ(recovered, std::vector<std::string>{save.recovered});
    EXPECT_NE(ended.errors.find(kNotice), std::string::npos) << ended.errors;
  } else {
    EXPECT_EQ(recovered, std::vector<std::string>{});
    EXPECT_EQ(ended.errors.find(kNotice), std::string::npos) << ended.errors;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndSaveTest,
    testing::Values(
        // The fatal command is in the saved trace too: it replays to this death.
        EndSave{
            "a death", "abrir puerta\natravesar puerta\nabrir puerta de metal\natravesar puerta de metal\n",
            "abrir puerta\r\natravesar puerta\r\nabrir puerta de metal\r\natravesar puerta de metal\r\n", ""},
        EndSave{"an undo, then TERMINAR", "abrir puerta\natravesar puerta\nporciento\ndeshacer\nterminar\n",
                "abrir puerta\r\n", ""},
        // The failed "EJECUTAR" empties the log; the world keeps its history.
        EndSave{"a failed EJECUTAR",
                "abrir puerta\natravesar puerta\nPORCIENTO\nEJECUTAR\nnope.trk\n"
                "abrir puerta azul respondiendo Nelu\natravesar puerta azul\nPORCIENTO\nTERMINAR\n",
                "abrir puerta azul respondiendo Nelu\r\natravesar puerta azul\r\nPORCIENTO\r\n",
                "abrir puerta\r\natravesar puerta\r\nPORCIENTO\r\n"
                "abrir puerta azul respondiendo Nelu\r\natravesar puerta azul\r\nPORCIENTO\r\n"}));

}  // namespace
