// SPDX-License-Identifier: GPL-2.0-or-later
// The program itself meeting trace files as players make them.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "piped_program.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunProgram;

class TraceFilesTest : public ::testing::Test {
 protected:
  TraceFilesTest() {
    // Short, to be typed at the game's prompt.
    static int tests = 0;
    folder = fs::temp_directory_path() / ("mvt-" + std::to_string(getpid()) + "-" + std::to_string(++tests));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~TraceFilesTest() override { fs::remove_all(folder); }

  std::string Path(const std::string& name) const { return (folder / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  fs::path folder;
};

TEST_F(TraceFilesTest, TracesFromTodaysEditorsReplayLineByLine) {
  struct Case {
    const char* what;
    std::string contents;
  };
  const Case cases[] = {
      {"line feeds only", "ABRIR PUERTA\nIR PUERTA\n"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "ABRIR PUERTA\r\nIR PUERTA\r\n"},
  };
  for (const Case& c : cases) {
    Write("a.trk", c.contents);
    const std::string output = RunProgram({"--plain", Path("a.trk")}, "TERMINAR\nn\n").output;
    EXPECT_NE(output.find("\n► ABRIR PUERTA\nOk.\n"), std::string::npos) << c.what << "\n" << output;
    EXPECT_NE(output.find("\n► IR PUERTA\nUsted sale"), std::string::npos) << c.what << "\n" << output;
  }
}

TEST_F(TraceFilesTest, SavesGoWhereReadingLooksThroughDosPathsAndAnyCase) {
  fs::create_directories(folder / "juegos");
  const std::string input = "ABRIR PUERTA\nSALVAR\n" + Path("juegos/partida.trk") +
                            "\nIR PUERTA\nSALVAR\n" + folder.string() + "\\JUEGOS\\PARTIDA.TRK\n" +
                            "EJECUTAR\n" + folder.string() + "\\Juegos\\Partida.Trk\nTERMINAR\nn\n";
  const std::string output = RunProgram({"--plain"}, "\n" + input).output;
  EXPECT_EQ(output.find("Error salvando"), std::string::npos) << output;
  EXPECT_EQ(Read("juegos/partida.trk"), "ABRIR PUERTA\r\nIR PUERTA\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "juegos"), fs::directory_iterator()), 1);
  // Typed once, then replayed from the file.
  const size_t typed = output.find("\n► IR PUERTA\n");
  ASSERT_NE(typed, std::string::npos) << output;
  EXPECT_NE(output.find("\n► IR PUERTA\n", typed + 1), std::string::npos) << output;
}

TEST_F(TraceFilesTest, ATraceThatNeverEndsIsReadUpToABoundAndTheGameGoesOn) {
  // A machine of modest memory: the program may take no more than 1 GiB.
  rlimit before{};
  getrlimit(RLIMIT_AS, &before);
  rlimit modest = before;
  modest.rlim_cur = std::min<rlim_t>(before.rlim_max, rlim_t{1} << 30);
  setrlimit(RLIMIT_AS, &modest);
  const testing_support::Result run = RunProgram({"--plain"}, "\nEJECUTAR\n/dev/zero\nTERMINAR\nn\n");
  setrlimit(RLIMIT_AS, &before);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("No le comprendo."), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("► TERMINAR\nLamento"), std::string::npos) << run.output;
}

}  // namespace
