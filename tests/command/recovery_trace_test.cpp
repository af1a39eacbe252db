// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/recovery_trace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "full_disk.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class RecoveryTraceTest : public testing::Test {
 protected:
  std::unique_ptr<command::RecoveryTrace> Open() {
    std::string error;
    auto recovery = command::RecoveryTrace::Open(folder, error);
    EXPECT_NE(recovery, nullptr) << error;
    return recovery;
  }
  // The history of the lines, grown from or changed from the last kept
  // as the revision tells.
  static void Keep(command::RecoveryTrace& recovery, const Lines& lines, uint64_t revision = 0) {
    recovery.Keep(command::LinesOf(lines, revision));
  }
  std::vector<std::string> Names() const { return testing_support::EntryNames(folder); }
  static std::string Contents(const std::string& path) { return testing_support::FileContents(path); }
  void Write(const std::string& name, const std::string& contents) const {
    std::ofstream(fs::path(folder) / name, std::ios::binary) << contents;
  }

  const testing_support::TemporaryFolder root{"recovery-trace"};
  // Built from root, which must therefore be declared before it. Neither of the two levels exists
  // until something makes them.
  const std::string folder = (root / "state" / "morvandia").string();
};

// A run named as one that ended in the same second (the same process number
// comes back in a browser page every time) leaves that one's trace alone.
TEST_F(RecoveryTraceTest, ARunNamedAsAnEndedOneLeavesItsTraceAlone) {
  Open();  // makes the folder
  const long long now = static_cast<long long>(std::time(nullptr));
  std::vector<fs::path> ended;
  for (long long second : {now, now + 1}) {
    const std::string name = "partida-" + std::to_string(getpid()) + "-" + std::to_string(second) + ".trk";
    ended.push_back(fs::path(folder) / name);
    Write(ended.back().filename(), "abrir puerta\r\n");
  }
  auto recovery = Open();
  Keep(*recovery, {"mirar"});
  for (const fs::path& path : ended) {
    EXPECT_NE(fs::path(recovery->Path()), path);
    EXPECT_EQ(Contents(path.string()), "abrir puerta\r\n") << path;
  }
}

TEST_F(RecoveryTraceTest, KeepsTheHistoryAsATraceInAFolderOfTheUsersOwn) {
  auto recovery = Open();
  struct stat st {};
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(stat((root / "state").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  Keep(*recovery, {});
  EXPECT_FALSE(recovery->OwnTraceKept());
  EXPECT_FALSE(fs::exists(recovery->Path()));
  Keep(*recovery, {"abrir puerta", "tomar pa\xA4uelo"});
  EXPECT_TRUE(recovery->OwnTraceKept());
  EXPECT_EQ(Contents(recovery->Path()), "abrir puerta\r\ntomar pa\xA4uelo\r\n");
  Keep(*recovery, {});
  EXPECT_FALSE(fs::exists(recovery->Path()));
  Keep(*recovery, {"abrir puerta"});
  recovery->Clear();
  EXPECT_FALSE(recovery->OwnTraceKept());
  EXPECT_FALSE(fs::exists(recovery->Path()));
}

// Which game ended last is told by the order the lock files hold; the
// files' times (which a browser's storage may restore or round) say the
// opposite here.
TEST_F(RecoveryTraceTest, ClaimsTheTraceThatEndedLastOfNoRunningGameAndRemovesItOnceReplaced) {
  fs::create_directories(folder);
  Write("partida-1-1.trk", "abrir puerta\r\n");
  Write("partida-1-1.lock", "3\n");
  Write("partida-2-2.trk", "abrir puerta\r\natravesar puerta\r\n");
  Write("partida-2-2.lock", "5\n");
  Write("partida-3-3.trk", "abrir puerta\r\natravesar puerta\r\nporciento\r\n");
  Write("partida-3-3.lock", "7\n");
  Write("partida-4-4.trk", "\r\n");  // nothing to go on with
  Write("partida-4-4.lock", "9\n");
  Write("partida-6-6.trk", "mirar\r\n");  // an earlier version's: no lock file
  const auto at = fs::file_time_type::clock::now();
  fs::last_write_time(fs::path(folder) / "partida-1-1.trk", at + std::chrono::hours(3));
  fs::last_write_time(fs::path(folder) / "partida-2-2.trk", at - std::chrono::hours(2));
  fs::last_write_time(fs::path(folder) / "partida-2-2.lock", at - std::chrono::hours(2));
  // The last is a game still running: its lock is held.
  const int running = open((fs::path(folder) / "partida-3-3.lock").c_str(), O_RDWR);
  ASSERT_EQ(flock(running, LOCK_EX | LOCK_NB), 0);
  Write("partida-5-5.lock", "");  // a game that died before it kept anything

  auto recovery = Open();
  ASSERT_TRUE(recovery->ClaimLastEnded());
  EXPECT_EQ(recovery->TakeClaimed(), (Lines{"abrir puerta", "atravesar puerta"}));
  // Other runs at once do not take the same one.
  auto other = Open();
  ASSERT_TRUE(other->ClaimLastEnded());
  EXPECT_EQ(other->TakeClaimed(), Lines{"abrir puerta"});
  auto third = Open();
  ASSERT_TRUE(third->ClaimLastEnded());
  EXPECT_EQ(third->TakeClaimed(), Lines{"mirar"});
  other.reset();
  third.reset();

  Keep(*recovery, {"abrir puerta", "atravesar puerta", "mirar"});
  const std::string own = fs::path(recovery->Path()).stem();
  recovery.reset();
  std::vector<std::string> expected = {"partida-1-1.lock", "partida-1-1.trk",  own + ".lock",
                                       own + ".trk",       "partida-3-3.lock", "partida-3-3.trk",
                                       "partida-6-6.lock", "partida-6-6.trk"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
  close(running);
}

// Runs that keep a game each, started first to last, and the order their
// games end in; the run that ends last (a killed one never does) is gone on
// with.
struct EndingOrder {
  const char* what;
  std::vector<int> ends;  // the runs, by their start, in the order they end
  bool first_killed;      // the first run is killed: its end is never told
  int gone_on_with;
};

void PrintTo(const EndingOrder& order, std::ostream* out) { *out << order.what; }

class EndingOrderTest : public RecoveryTraceTest, public testing::WithParamInterface<EndingOrder> {};

TEST_P(EndingOrderTest, TheGameThatEndedLastIsGoneOnWith) {
  const EndingOrder& order = GetParam();
  if (order.first_killed) {
    // A run in a child that dies with its game kept and its end untold.
    const pid_t child = fork();
    if (child == 0) {
      std::string error;
      Keep(*command::RecoveryTrace::Open(folder, error).release(), {"juego 0"});
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
  }
  std::vector<std::unique_ptr<command::RecoveryTrace>> runs;
  for (int run = order.first_killed ? 1 : 0; run < 3; ++run) {
    runs.push_back(Open());
    Keep(*runs.back(), {"juego " + std::to_string(run)});
  }
  const int first = order.first_killed ? 1 : 0;
  for (int run : order.ends) runs[static_cast<size_t>(run - first)].reset();
  auto resumed = Open();
  ASSERT_TRUE(resumed->ClaimLastEnded());
  EXPECT_EQ(resumed->TakeClaimed(), Lines{"juego " + std::to_string(order.gone_on_with)});
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, EndingOrderTest,
                         testing::Values(EndingOrder{"in the order they started", {0, 1, 2}, false, 2},
                                         EndingOrder{"the first last", {1, 2, 0}, false, 0},
                                         EndingOrder{"in the reverse order", {2, 1, 0}, false, 0},
                                         EndingOrder{"the first killed, the others ended", {2, 1}, true, 1}));

// Locks supplied in the place of the system's: the one on a game's name
// that another program holds keeps its trace from being claimed, though no
// file is locked.
class NamedLocks : public posix::NameLocks {
 public:
  bool TryLock(const std::string& name) override { return held.insert(name).second; }
  void Unlock(const std::string& name) override { held.erase(name); }
  std::set<std::string> held;
};

TEST_F(RecoveryTraceTest, TheClaimOnARunningGameIsTheSuppliedLocks) {
  fs::create_directories(folder);
  Write("partida-1-1.trk", "abrir puerta\r\n");
  Write("partida-1-1.lock", "1\n");
  Write("partida-2-2.trk", "abrir puerta\r\natravesar puerta\r\n");
  Write("partida-2-2.lock", "2\n");
  NamedLocks locks;
  locks.held.insert(folder + "/partida-2-2.lock");  // another tab's game
  std::string error;
  auto recovery = command::RecoveryTrace::Open(folder, error, locks);
  ASSERT_NE(recovery, nullptr) << error;
  EXPECT_TRUE(locks.held.contains(fs::path(recovery->Path()).replace_extension(".lock").string()));
  ASSERT_TRUE(recovery->ClaimLastEnded());
  EXPECT_EQ(recovery->TakeClaimed(), Lines{"abrir puerta"});
  recovery.reset();
  EXPECT_EQ(locks.held, std::set<std::string>{folder + "/partida-2-2.lock"});
}

// A link planted at one of the program's names in the state folder (by
// another program of the user's) never has the program write to, make or
// read the file it points at.
TEST_F(RecoveryTraceTest, ALinkAtAnyOfItsNamesNeverReachesItsTarget) {
  fs::create_directories(folder);
  const fs::path notes = root / "notas.txt";
  std::ofstream(notes) << "mirar\r\n";
  chmod(notes.c_str(), 0600);
  const fs::path nowhere = root / "nada";
  const fs::path dir(folder);
  fs::create_symlink(nowhere, dir / "partida-1-1.lock");  // as if an orphan's, dangling
  fs::create_symlink(notes, dir / "partida-2-2.lock");    // as if an orphan's
  fs::create_symlink(notes, dir / "partida-3-3.trk");     // as if an ended game's
  Write("partida-3-3.lock", "9\n");
  Write("partida-4-4.trk", "abrir puerta\r\n");  // an ended game's, its lock a link
  fs::create_symlink(notes, dir / "partida-4-4.lock");
  fs::create_symlink(nowhere, dir / "partida-5-5.trk");  // dangling, no lock file

  auto recovery = Open();
  // This run's own name, known from its lock file before the first write.
  fs::create_symlink(notes, recovery->Path());
  EXPECT_FALSE(recovery->ClaimLastEnded());
  Keep(*recovery, {"abrir puerta"});
  EXPECT_FALSE(fs::is_symlink(recovery->Path()));
  EXPECT_EQ(Contents(recovery->Path()), "abrir puerta\r\n");
  recovery.reset();

  EXPECT_EQ(Contents(notes), "mirar\r\n");
  EXPECT_EQ(fs::status(notes).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(fs::exists(nowhere));
  for (const char* name : {"partida-1-1.lock", "partida-2-2.lock", "partida-3-3.trk", "partida-4-4.lock"}) {
    EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
  }
}

// A state folder that is not the user's own, or that others may write in,
// is refused, and the error says why.
TEST_F(RecoveryTraceTest, AFolderOthersMayWriteInOrOfAnotherUserIsRefused) {
  struct Case {
    fs::perms mode;
    uid_t owner;
    const char* why;
  };
  const Case cases[] = {
      {fs::perms::all, geteuid(), "otros usuarios pueden escribir en esta carpeta"},
      {fs::perms::owner_all | fs::perms::group_all, geteuid(),
       "otros usuarios pueden escribir en esta carpeta"},
      {fs::perms::owner_all, 65534, "esta carpeta no es suya"},
  };
  fs::create_directories(folder);
  for (const Case& c : cases) {
    if (c.owner != geteuid() && geteuid() != 0) continue;  // only root gives a folder away
    fs::permissions(folder, c.mode);
    ASSERT_EQ(chown(folder.c_str(), c.owner, static_cast<gid_t>(-1)), 0);
    std::string error;
    EXPECT_FALSE(command::RecoveryTrace::Open(folder, error)) << c.why;
    EXPECT_EQ(error, folder + ": " + c.why);
    ASSERT_EQ(chown(folder.c_str(), geteuid(), static_cast<gid_t>(-1)), 0);
  }
  EXPECT_EQ(Names(), std::vector<std::string>{});
  fs::permissions(folder, fs::perms::owner_all);
  Open();
}

// A command's cost does not grow with the game: what the history gained at
// its end is added to the file written before; only a history that changed
// otherwise (lines taken back) is written anew, as a new file.
TEST_F(RecoveryTraceTest, WhatTheHistoryGainsIsAddedAndOnlyAChangedOneIsWrittenAnew) {
  auto recovery = Open();
  const auto inode = [&] {
    struct stat st {};
    stat(recovery->Path().c_str(), &st);
    return st.st_ino;
  };
  struct Step {
    const char* what;
    Lines lines;
    uint64_t revision;
    bool anew;
  };
  const Step steps[] = {
      {"the first", {"abrir puerta"}, 0, true},
      {"grown", {"abrir puerta", "atravesar puerta", "porciento"}, 0, false},
      {"the same", {"abrir puerta", "atravesar puerta", "porciento"}, 0, false},
      {"one taken back", {"abrir puerta", "atravesar puerta"}, 1, true},
      {"as long again, with another", {"abrir puerta", "atravesar puerta", "mirar"}, 2, true},
      {"grown again", {"abrir puerta", "atravesar puerta", "mirar", "tomar piedra"}, 2, false},
  };
  ino_t before = 0;
  for (const Step& step : steps) {
    Keep(*recovery, step.lines, step.revision);
    std::string expected;
    for (const std::string& line : step.lines) expected += line + "\r\n";
    EXPECT_EQ(Contents(recovery->Path()), expected) << step.what;
    EXPECT_EQ(inode() != before, step.anew) << step.what;
    before = inode();
  }
  // A trace removed behind the game's back is written anew, whole.
  fs::remove(recovery->Path());
  Keep(*recovery, {"abrir puerta", "atravesar puerta", "mirar", "tomar piedra", "mirar"}, 2);
  EXPECT_EQ(Contents(recovery->Path()),
            "abrir puerta\r\natravesar puerta\r\nmirar\r\ntomar piedra\r\nmirar\r\n");
  EXPECT_EQ(Names().size(), 2u) << "no file left beside it";
}

// A write that fails (a full disk) leaves the trace as it was, no line
// half written; the next command's write adds what the failed one lacked.
TEST_F(RecoveryTraceTest, AFailedWriteKeepsTheTraceWholeAndTheNextOneCatchesUp) {
  const pid_t child = fork();
  if (child == 0) {
    auto recovery = Open();
    Keep(*recovery, {"abrir puerta"});
    const off_t kept = static_cast<off_t>(fs::file_size(recovery->Path()));
    bool whole = false;
    {
      // Room for a few more bytes, not for the next line.
      const testing_support::FullDisk full(static_cast<rlim_t>(kept + 5));
      Keep(*recovery, {"abrir puerta", "atravesar puerta"});
      whole = recovery->WriteFailed() && Contents(recovery->Path()) == "abrir puerta\r\n";
    }
    Keep(*recovery, {"abrir puerta", "atravesar puerta", "mirar"});
    const bool caught_up = !recovery->WriteFailed() &&
                           Contents(recovery->Path()) == "abrir puerta\r\natravesar puerta\r\nmirar\r\n";
    _exit(whole && caught_up ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A last line whose writing was cut short (the power lost) is no command.
TEST_F(RecoveryTraceTest, ALastLineWithoutItsEndIsNotGoneOnWith) {
  fs::create_directories(folder);
  Write("partida-1-1.trk", "abrir puerta\r\natravesar puerta\r\nabrir pue");
  Write("partida-1-1.lock", "1\n");
  auto recovery = Open();
  ASSERT_TRUE(recovery->ClaimLastEnded());
  EXPECT_EQ(recovery->TakeClaimed(), (Lines{"abrir puerta", "atravesar puerta"}));
}

}  // namespace
