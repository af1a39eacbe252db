// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/trace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "hosts/headless/headless_host.h"
#include "platform/machine.h"
#include "posix/open_file.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using command::ParseTraceLines;
using Lines = std::vector<std::string>;

// Two choices are made for the file as a whole. If a CR stands before any Ctrl+Z, a lone LF is an
// ordinary character; otherwise LF ends lines. If all the bytes are valid UTF-8 they are converted
// to code page 437; a single invalid sequence leaves every byte as it is, a byte-order mark
// included.
TEST(TraceLinesTest, FileContentsGiveTheirEntries) {
  // Longer than the 255 characters an entry may have, so that the cut shows.
  const std::string long_line(300, 'x');
  struct Case {
    const char* what;
    std::string contents;
    Lines entries;
  };
  const Case cases[] = {
      {"CR LF", "tomar espejo\r\nIr al Pasadizo\r\n", {"tomar espejo", "Ir al Pasadizo"}},
      {"no final line end", "uno\r\ndos", {"uno", "dos"}},
      {"no CR at all: LF ends lines",
       "uno\n\ndos\n" + long_line + "\n",
       {"uno", "dos", std::string(255, 'x')}},
      {"any CR: a lone LF is a character", "uno\ndos\r\n", {"uno\ndos"}},
      {"a CR after the Ctrl+Z does not count", "uno\ndos\n\x1A\r\n", {"uno", "dos"}},
      {"lone CR ends a line", "uno\rdos", {"uno", "dos"}},
      {"Ctrl+Z ends the file", "uno\r\ndo\x1As\r\ntres\r\n", {"uno", "do"}},
      {"300 characters: cut, rest skipped", long_line + "\r\nluego\r\n", {std::string(255, 'x'), "luego"}},
      {"empty lines skipped", "\r\n\r\nuno\r\n\r\n", {"uno"}},
      {"blank lines kept", "  \r\n", {"  "}},
      {"NUL bytes are characters", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
      {"code page 437",
       "ma\xA4"
       "ana\r\n",
       {"ma\xA4"
        "ana"}},
      {"invalid UTF-8 is code page 437", "\xA4\xC3\r\n", {"\xA4\xC3"}},
      {"UTF-8 accents",
       "mañana ¿qué?\r\n",
       {"ma\xA4"
        "ana \xA8qu\x82?"}},
      {"UTF-8 beyond code page 437", "€uro\r\n", {"?uro"}},
      {"UTF-8 byte-order mark skipped",
       "\xEF\xBB\xBF"
       "abrir puerta\r\n",
       {"abrir puerta"}},
      {"its bytes kept in code page 437", "\xEF\xBB\xBF\xA4\r\n", {"\xEF\xBB\xBF\xA4"}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTraceLines(c.contents), c.entries) << c.what;
}

// A long trace's reading pauses every few thousand lines, so that a page can
// run and a break be heard while it lasts; the lines are the same.
TEST(ParseTraceLinesTest, ALongTracePausesBetweenPiecesOfItsLines) {
  std::string contents;
  // The empty line after each command doubles the lines of the file but adds no entry.
  for (int i = 0; i < 10000; ++i) contents += "tomar piedra\r\n\r\n";
  int pauses = 0;
  const std::vector<std::string> lines = ParseTraceLines(contents, [&pauses] { ++pauses; });
  EXPECT_EQ(lines, std::vector<std::string>(10000, "tomar piedra"));
  EXPECT_EQ(pauses, 2);
}

// So does a long history's writing, from where it starts.
TEST(TraceContentsTest, ALongHistoryPausesBetweenPiecesOfItsLines) {
  const std::vector<std::string> lines(10000, "tomar piedra");
  int pauses = 0;
  // Writing starts at index 1808, which leaves 8192 lines, twice 4096, for the two pauses expected
  // below.
  const std::string contents =
      command::TraceContents(command::LinesOf(lines, 0), 1808, [&pauses] { ++pauses; });
  // Each line takes 14 bytes, 12 of text and the CR LF, so 8192 lines make 114688 bytes.
  EXPECT_EQ(contents.size(), (10000 - 1808) * std::string("tomar piedra\r\n").size());
  EXPECT_EQ(pauses, 2);
}

// Each test works in a temporary folder of its own, so it can compare the folder's whole list of
// names and notice a file left behind by a save.
class TraceFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  static std::string Read(const std::string& path) { return testing_support::FileContents(path); }
  static void Write(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the test goes on to open it.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static console::CommandLog LogOf(const Lines& lines) {
    console::CommandLog log;
    for (const std::string& line : lines) log.Append(line);
    return log;
  }
  static Lines Entries(const console::CommandLog& log) {
    Lines lines;
    for (int i = 0; i < log.Count(); ++i) lines.push_back(log.At(i));
    return lines;
  }
  std::vector<std::string> FolderEntries() const { return testing_support::EntryNames(folder); }

  const testing_support::TemporaryFolder folder{"morvandia-trace"};
  // Reading asks the machine whether Ctrl+Break was pressed.
  hosts::HeadlessHost host;
  // Built from host, so it must stay declared after it: members are made in the order declared and
  // destroyed in reverse.
  platform::PowerOn machine{host};
};

TEST_F(TraceFileTest, SavedLinesReadBackAsTheSameEntries) {
  // The literals are split after \xA4 because a hex escape takes in all the hex digits that
  // follow, and the "a" of "ana" is one. The byte \xA4 cannot begin a UTF-8 sequence, so the saved
  // file is read back as code page 437, unchanged.
  const Lines lines = {"tomar espejo", "Ir al Pasadizo",
                       "ma\xA4"
                       "ana \xA8qu\x82?"};
  ASSERT_TRUE(command::SaveLines(Path("PARTIDA.TXT"), LogOf(lines)));
  EXPECT_EQ(Read(Path("PARTIDA.TXT")),
            "tomar espejo\r\nIr al Pasadizo\r\nma\xA4"
            "ana \xA8qu\x82?\r\n");
  console::CommandLog loaded;
  ASSERT_TRUE(command::LoadLines(Path("PARTIDA.TXT"), loaded));
  EXPECT_EQ(Entries(loaded), lines);
  // Nothing the save may have used on the way is left beside the file.
  EXPECT_EQ(FolderEntries(), Lines{"PARTIDA.TXT"});
}

TEST_F(TraceFileTest, AMissingFileOrAFolderCannotBeOpened) {
  console::CommandLog log;
  EXPECT_FALSE(command::LoadLines(Path("NADA.TRK"), log));
  EXPECT_FALSE(command::LoadLines(folder.string(), log));
  EXPECT_FALSE(command::LoadLines("", log));
  // A load that fails adds no entry to the log it was given.
  EXPECT_EQ(log.Count(), 0);
}

TEST_F(TraceFileTest, ReadingFindsTheFileWhateverTheCaseOfItsLetters) {
  fs::create_directories(folder / "Partidas");
  Write(Path("Partidas/Travel.trk"), "mirar\r\n");
  console::CommandLog log;
  ASSERT_TRUE(command::LoadLines(Path("PARTIDAS/TRAVEL.TRK"), log));
  EXPECT_EQ(Entries(log), Lines{"mirar"});
  // The path comes back spelled as on the disk, folder included, and not as it was asked for.
  EXPECT_EQ(command::FindTraceFile(Path("partidas/travel.TRK")), Path("Partidas/Travel.trk"));
  EXPECT_EQ(command::FindTraceFile(Path("partidas/otro.trk")), "");
}

TEST_F(TraceFileTest, ASaveGoesWhereReadingLooksWhateverTheCase) {
  Write(Path("partida.trk"), "viejo\r\n");
  fs::create_directories(folder / "Partidas");
  ASSERT_TRUE(command::SaveLines(Path("PARTIDA.TRK"), LogOf({"uno"})));
  // The folder is matched to the existing "Partidas", while the new file, which matches nothing,
  // keeps the letters as typed.
  ASSERT_TRUE(command::SaveLines(Path("PARTIDAS/NUEVA.TRK"), LogOf({"dos"})));
  EXPECT_EQ(Read(Path("partida.trk")), "uno\r\n");
  EXPECT_EQ(Read(Path("Partidas/NUEVA.TRK")), "dos\r\n");
  EXPECT_EQ(FolderEntries(), (Lines{"Partidas", "partida.trk"}));
}

TEST_F(TraceFileTest, BackslashesSeparateFoldersUnlessAFileHasThatVeryName) {
  fs::create_directories(folder / "juegos");
  Write(Path("juegos/partida.trk"), "mirar\r\n");
  // On a POSIX system a backslash is an ordinary character in a file name, so this makes one file
  // in the test's folder and no folder "viejo".
  Write(Path("viejo\\x.trk"), "saltar\r\n");
  struct Case {
    const char* typed;  // in the test's folder
    const char* found;  // empty: none
  };
  const Case cases[] = {
      {"JUEGOS\\PARTIDA.TRK", "juegos/partida.trk"},
      {"viejo\\x.trk", "viejo\\x.trk"},
      {"juegos\\otra.trk", ""},
      {"C:\\juegos\\partida.trk", ""},
  };
  for (const Case& c : cases) {
    // An empty found is tested for by its first character; passing it through Path would give the
    // folder and not the empty answer of a failed search.
    EXPECT_EQ(command::FindTraceFile(Path(c.typed)), *c.found ? Path(c.found) : "") << c.typed;
  }
  // Joined by hand so that even the separator after the test's folder is a backslash.
  ASSERT_TRUE(command::SaveLines(folder.string() + "\\juegos\\nueva.trk", LogOf({"uno"})));
  EXPECT_EQ(Read(Path("juegos/nueva.trk")), "uno\r\n");
  // The file with that very name exists, so it is overwritten and the backslash is not taken as a
  // separator.
  ASSERT_TRUE(command::SaveLines(Path("viejo\\x.trk"), LogOf({"dos"})));
  EXPECT_EQ(Read(Path("viejo\\x.trk")), "dos\r\n");
  // A drive letter names a folder "C:" that is not there.
  EXPECT_FALSE(command::SaveLines(folder.string() + "\\C:\\x.trk", LogOf({"tres"})));
}

TEST_F(TraceFileTest, ASaveThatFailsLeavesTheOldFileWholeAndNoPartialFile) {
  Write(Path("TRAVEL.TRK"), "viejo\r\n");
  // 2000 lines of 202 bytes with their ends, about 400 KB, far more than the limit lets through.
  const console::CommandLog log = LogOf(Lines(2000, std::string(200, 'n')));
  // A disk that fills up: the process may not write more than 4 KiB.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Going over the limit raises SIGXFSZ, which by default kills the process; ignored, it lets
    // the write fail with an error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    // The limit is set in the child alone, so the rest of the test run can still write.
    setrlimit(RLIMIT_FSIZE, &limit);
    // _exit leaves at once, without running the fixture's destructors or the remaining tests a
    // second time in the child.
    _exit(command::SaveLines(Path("TRAVEL.TRK"), log) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The child exits with 1 when SaveLines returned false, and with 0 had it claimed success.
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the save must report its failure";
  EXPECT_EQ(Read(Path("TRAVEL.TRK")), "viejo\r\n");
  EXPECT_EQ(FolderEntries(), Lines{"TRAVEL.TRK"});
  // A folder that cannot hold files: a name below a regular file.
  EXPECT_FALSE(command::SaveLines(Path("TRAVEL.TRK/X.TRK"), log));
}

TEST_F(TraceFileTest, ASaveThroughALinkWritesTheFileItPointsAtAndKeepsTheLink) {
  Write(Path("real.trk"), "viejo\r\n");
  chmod(Path("real.trk").c_str(), 0640);
  // The target is relative, so it is resolved from the folder that holds the link.
  fs::create_symlink("real.trk", folder / "TRAVEL.TRK");
  ASSERT_TRUE(command::SaveLines(Path("TRAVEL.TRK"), LogOf({"nuevo"})));
  EXPECT_TRUE(fs::is_symlink(folder / "TRAVEL.TRK"));
  EXPECT_EQ(Read(Path("real.trk")), "nuevo\r\n");
  // The 0640 given above must outlast the save, whichever way the new contents get into the file.
  EXPECT_EQ(fs::status(folder / "real.trk").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(TraceFileTest, ADeviceThatNeverEndsIsReadUpToTheBoundAndCtrlBreakEndsTheRead) {
  console::CommandLog log;
  ASSERT_TRUE(command::LoadLines("/dev/zero", log));
  // Its bytes hold no line end: one line, cut.
  EXPECT_EQ(Entries(log), Lines{std::string(command::kMaxTraceLine, '\0')});
  platform::InstallBreakHandler([] { platform::EndProgram(1); });
  // Pressed before the read begins. The load above shows that the read ends by itself at its
  // bound, so a break that went unheard would return normally and fail the test.
  host.PressBreak();
  EXPECT_THROW(command::LoadLines("/dev/zero", log), platform::ProgramExit);
}

// What the program writes it reads back whole, however long: a file of
// 64 MiB and more (most of it a hole of NUL bytes) has its last line read.
TEST_F(TraceFileTest, ARegularFileIsReadWholeBeyondTheBoundOfADevice) {
  const std::string path = Path("larga.trk");
  Write(path, "abrir puerta\r\n");
  const std::string last = "\r\nmirar\r\n";
  const off_t end = (off_t{64} << 20) + 4096;
  {
    posix::OpenFile file(open(path.c_str(), O_WRONLY));
    // Written so that its last byte falls just before end. The gap after the first line is never
    // written and reads as NUL bytes.
    ASSERT_EQ(pwrite(file.fd(), last.data(), last.size(), end - static_cast<off_t>(last.size())),
              static_cast<ssize_t>(last.size()));
  }
  // The hole holds no line end, so it makes one line, cut to the limit; the CR LF that opens the
  // last piece ends it, and "mirar" stands alone.
  const Lines expected = {"abrir puerta", std::string(command::kMaxTraceLine, '\0'), "mirar"};
  for (command::TraceOrigin origin : {command::TraceOrigin::Named, command::TraceOrigin::Own}) {
    EXPECT_EQ(command::ReadTraceFile(path, origin), expected);
  }
}

TEST_F(TraceFileTest, APipeIsReadOnceItsWriterComesAndWrittenOnceItsReaderDoes) {
  const std::string pipe = Path("pipe.trk");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Opening a pipe waits for the other end, so the writer needs its own thread; in a single one,
  // both opens would wait for ever.
  std::thread writer([&] {
    int fd = open(pipe.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    // Two writes, so the reader must go on until the writer closes and not stop at the first bytes
    // it gets.
    EXPECT_EQ(write(fd, "uno\r\n", 5), 5);
    EXPECT_EQ(write(fd, "dos\r\n", 5), 5);
    close(fd);
  });
  console::CommandLog log;
  ASSERT_TRUE(command::LoadLines(pipe, log));
  writer.join();
  EXPECT_EQ(Entries(log), (Lines{"uno", "dos"}));

  std::string read_back;
  std::thread reader([&] {
    int fd = open(pipe.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    char buffer[64];
    // A read gives 0 once the save has closed its end, and that ends the loop.
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) read_back.append(buffer, got);
    close(fd);
  });
  EXPECT_TRUE(command::SaveLines(pipe, log));
  // The thread fills read_back, so it must have finished before the string is looked at.
  reader.join();
  EXPECT_EQ(read_back, "uno\r\ndos\r\n");
  // Still a pipe: the save wrote into it and did not put a regular file in its place.
  EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(TraceFileTest, ANameThatIsNotARegularFileIsWrittenInPlace) {
  EXPECT_TRUE(command::SaveLines("/dev/null", LogOf({"mirar"})));
  // Replacing the name with a new file, as a root user could, would leave a regular file here.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
