// SPDX-License-Identifier: GPL-2.0-or-later
// The program itself meeting trace files as players make them.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "piped_program.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunProgram;

// Runs the real program on files in a temporary folder and judges it by its output, its exit code
// and what the folder holds afterwards. Every test gets a new fixture, and with it a folder of its
// own. The scripted input has to answer the prompts in order: an empty line leaves the menu, which
// a trace on the command line skips, then come commands and file names, and "TERMINAR" with "n"
// quits without saving.
class TraceFilesTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps the line endings as given, and the unnamed stream closes at the semicolon,
    // so the file is complete before the program starts.
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const { return testing_support::FileContents(Path(name)); }

  // Short, to be typed at the game's prompt.
  const testing_support::TemporaryFolder folder{"mvt"};
};

TEST_F(TraceFilesTest, TracesFromTodaysEditorsReplayLineByLine) {
  struct Case {
    const char* what;
    std::string contents;
  };
  const Case cases[] = {
      {"line feeds only", "ABRIR PUERTA\nIR PUERTA\n"},
      {"UTF-8 with a byte-order mark",
       "\xEF\xBB\xBF"
       "ABRIR PUERTA\r\nIR PUERTA\r\n"},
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
  // One file under three spellings: the first SALVAR creates it with one command, the second must
  // find it again through backslashes and capitals and replace it with two, and EJECUTAR reads it
  // back in mixed case.
  const std::string input = "ABRIR PUERTA\nSALVAR\n" + Path("juegos/partida.trk") + "\nIR PUERTA\nSALVAR\n" +
                            folder.string() + "\\JUEGOS\\PARTIDA.TRK\n" + "EJECUTAR\n" + folder.string() +
                            "\\Juegos\\Partida.Trk\nTERMINAR\nn\n";
  const std::string output = RunProgram({"--plain"}, "\n" + input).output;
  EXPECT_EQ(output.find("Error salvando"), std::string::npos) << output;
  EXPECT_EQ(Read("juegos/partida.trk"), "ABRIR PUERTA\r\nIR PUERTA\r\n");
  // A second save that made its own PARTIDA.TRK would give 2 here.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "juegos"), fs::directory_iterator()), 1);
  // Typed once, then replayed from the file.
  const size_t typed = output.find("\n► IR PUERTA\n");
  // Has to stop the test: npos + 1 wraps to 0, and the search below would start over from the
  // beginning.
  ASSERT_NE(typed, std::string::npos) << output;
  EXPECT_NE(output.find("\n► IR PUERTA\n", typed + 1), std::string::npos) << output;
}

// AddressSanitizer reserves terabytes of address space: a program built with
// it cannot be held to a modest amount.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceLimitable = false;
#elif defined(__has_feature)
constexpr bool kAddressSpaceLimitable = !__has_feature(address_sanitizer);
#else
constexpr bool kAddressSpaceLimitable = true;
#endif

TEST_F(TraceFilesTest, ATraceThatNeverEndsIsReadUpToABoundAndTheGameGoesOn) {
  // A machine of modest memory: the program may take no more than 1 GiB.
  rlimit before{};
  getrlimit(RLIMIT_AS, &before);
  rlimit modest = before;
  // Only the soft limit is lowered, and never above the hard one, which setrlimit would refuse.
  // The hard limit stays as it was, so the old soft limit can be put back afterwards.
  modest.rlim_cur = std::min<rlim_t>(before.rlim_max, rlim_t{1} << 30);
  // Set on the test's own process because the child inherits it through fork and exec; it is
  // lifted as soon as the run is over.
  if (kAddressSpaceLimitable) setrlimit(RLIMIT_AS, &modest);
  const testing_support::Result run = RunProgram({"--plain"}, "\nEJECUTAR\n/dev/zero\nTERMINAR\nn\n");
  setrlimit(RLIMIT_AS, &before);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("No le comprendo."), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("► TERMINAR\nLamento"), std::string::npos) << run.output;
}

// The program's standard output followed by its standard error, and its
// exit code, with no input.
testing_support::Result RunWithErrors(const std::vector<std::string>& arguments) {
  // With no input, a program that failed to refuse would meet the end of its input instead of
  // waiting for a command.
  testing_support::Result run = RunProgram(arguments, "");
  run.output += run.errors;
  return run;
}

TEST_F(TraceFilesTest, ATranscriptOntoTheTraceToReplayIsRefusedBeforeAnythingIsWritten) {
  const std::string trace = "ABRIR PUERTA\r\nIR PUERTA\r\n";
  Write("TRAVEL.TRK", trace);
  fs::create_hard_link(folder / "TRAVEL.TRK", folder / "enlace.trk");
  fs::create_symlink("TRAVEL.TRK", folder / "simbolico.trk");
  struct Case {
    std::string transcript;
    std::string trace;
  };
  // Each pair reaches one file by two names: the same path, "./", a hard link, a symbolic link,
  // another case, a backslash. NUEVO.TRK does not exist, so there the names alone must give it
  // away.
  const Case cases[] = {
      {Path("TRAVEL.TRK"), Path("TRAVEL.TRK")}, {Path("./TRAVEL.TRK"), Path("TRAVEL.TRK")},
      {Path("enlace.trk"), Path("TRAVEL.TRK")}, {Path("TRAVEL.TRK"), Path("simbolico.trk")},
      {Path("TRAVEL.TRK"), Path("travel.trk")}, {Path("TRAVEL.TRK"), folder.string() + "\\TRAVEL.TRK"},
      {Path("NUEVO.TRK"), Path("NUEVO.TRK")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transcript + " " + c.trace);
    const testing_support::Result run =
        RunWithErrors({"--plain", "--transcript", c.transcript, c.trace, "/I"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.output.find("morvandia: la transcripción no puede escribirse en " + c.transcript +
                              ", el rastro que se va a ejecutar"),
              std::string::npos)
        << run.output;
    // Opening the transcript for writing would already have emptied the trace.
    EXPECT_EQ(Read("TRAVEL.TRK"), trace);
    EXPECT_FALSE(fs::exists(folder / "NUEVO.TRK"));
  }
}

TEST_F(TraceFilesTest, SalvarOntoTheTranscriptIsRefusedAndLeavesBoth) {
  const std::string transcript = Path("partida.txt");
  const testing_support::Result run = RunProgram(
      {"--plain", "--transcript", transcript},
      "\nABRIR PUERTA\nSALVAR\n" + transcript + "\nSALVAR\n" + Path("PARTIDA.TXT") + "\nTERMINAR\nn\n");
  EXPECT_EQ(run.exit_code, 0);
  const std::string refusal = "\nError salvando fichero rastro.\n";
  const size_t first = run.output.find(refusal);
  ASSERT_NE(first, std::string::npos) << run.output;
  EXPECT_NE(run.output.find(refusal, first + 1), std::string::npos) << run.output;
  const std::string written = Read("partida.txt");
  EXPECT_EQ(written.rfind("Inicializando la morvandia...", 0), 0u) << written;
  EXPECT_NE(written.find("► TERMINAR"), std::string::npos) << written;
  // Refusing "PARTIDA.TXT" must not leave a second file beside the transcript.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
