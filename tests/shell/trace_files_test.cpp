// SPDX-License-Identifier: GPL-2.0-or-later
// The program itself meeting trace files as players make them.
#include <gtest/gtest.h>
#include <unistd.h>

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
    folder = fs::temp_directory_path() / ("morvandia-traces-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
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

}  // namespace
