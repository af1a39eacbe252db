// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/recovery_trace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Runs recovery traces against a real temporary folder and checks which files a run writes,
// claims, removes or leaves alone. Hand-written files stand for earlier games, with set times to
// say when they ended and a held lock to mark one as still running. Resetting the pointer plays
// the end of a run, so the final folder listing is taken only after that.
class RecoveryTraceTest : public testing::Test {
 protected:
  std::unique_ptr<command::RecoveryTrace> Open() {
    std::string error;
    auto recovery = command::RecoveryTrace::Open(folder, error);
    EXPECT_NE(recovery, nullptr) << error;
    return recovery;
  }
  std::vector<std::string> Names() const { return testing_support::EntryNames(folder); }
  static std::string Contents(const std::string& path) { return testing_support::FileContents(path); }
  // The folder must exist by now, since a stream does not create one; the tests open a run or make
  // the folder first.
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
  // The clock may tick before the next run opens, so the names for this second and the next are
  // both taken.
  for (long long second : {now, now + 1}) {
    const std::string name = "partida-" + std::to_string(getpid()) + "-" + std::to_string(second) + ".trk";
    ended.push_back(fs::path(folder) / name);
    Write(ended.back().filename(), "abrir puerta\r\n");
  }
  auto recovery = Open();
  recovery->Keep({"mirar"});
  for (const fs::path& path : ended) {
    EXPECT_NE(fs::path(recovery->Path()), path);
    EXPECT_EQ(Contents(path.string()), "abrir puerta\r\n") << path;
  }
}

// Keep replaces the whole file with the history it is given, and an empty history means no file.
TEST_F(RecoveryTraceTest, KeepsTheHistoryAsATraceInAFolderOfTheUsersOwn) {
  auto recovery = Open();
  struct stat st {};
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  // The mask drops the file type bits; what remains must let in the owner alone, for the inner
  // folder and for its parent alike.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(stat((root / "state").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  recovery->Keep({});
  EXPECT_FALSE(recovery->Kept());
  EXPECT_FALSE(fs::exists(recovery->Path()));
  // The ñ is a single byte of code page 437 and must reach the file unconverted.
  recovery->Keep({"abrir puerta", "tomar pa\xA4uelo"});
  EXPECT_TRUE(recovery->Kept());
  EXPECT_EQ(Contents(recovery->Path()), "abrir puerta\r\ntomar pa\xA4uelo\r\n");
  // Going back to an empty history, as an undo can, removes the file written a moment ago.
  recovery->Keep({});
  EXPECT_FALSE(fs::exists(recovery->Path()));
  recovery->Keep({"abrir puerta"});
  recovery->Clear();
  EXPECT_FALSE(recovery->Kept());
  EXPECT_FALSE(fs::exists(recovery->Path()));
}

TEST_F(RecoveryTraceTest, ClaimsTheTraceThatEndedLastOfNoRunningGameAndRemovesItOnceReplaced) {
  fs::create_directories(folder);
  Write("partida-1-1.trk", "abrir puerta\r\n");
  Write("partida-2-2.trk", "abrir puerta\r\natravesar puerta\r\n");
  Write("partida-3-3.trk", "abrir puerta\r\natravesar puerta\r\nporciento\r\n");
  Write("partida-4-4.trk", "\r\n");  // nothing to go on with
  const auto at = fs::file_time_type::clock::now();
  // Times are set by hand because files written this quickly could share one. The fourth trace
  // keeps its fresh time and is the newest, yet holds no command.
  fs::last_write_time(fs::path(folder) / "partida-1-1.trk", at - std::chrono::hours(3));
  fs::last_write_time(fs::path(folder) / "partida-2-2.trk", at - std::chrono::hours(2));
  fs::last_write_time(fs::path(folder) / "partida-3-3.trk", at - std::chrono::hours(1));
  // The newest is a game still running: its lock is held.
  const int running = open((fs::path(folder) / "partida-3-3.lock").c_str(), O_RDWR | O_CREAT, 0600);
  // A flock belongs to the open file, not to the process, so it also stops a run in this same
  // process. It lasts until the close at the end.
  ASSERT_EQ(flock(running, LOCK_EX | LOCK_NB), 0);
  Write("partida-5-5.lock", "");  // a game that died before it kept anything

  auto recovery = Open();
  // The fourth trace is empty and the third is locked, so the choice falls on the second.
  ASSERT_TRUE(recovery->ClaimLastEnded());
  EXPECT_EQ(recovery->Claimed(), (Lines{"abrir puerta", "atravesar puerta"}));
  // Another run at once does not take the same one.
  auto other = Open();
  ASSERT_TRUE(other->ClaimLastEnded());
  EXPECT_EQ(other->Claimed(), Lines{"abrir puerta"});
  // This run ends without keeping anything, so the trace it claimed stays for a later game.
  other.reset();

  recovery->Keep({"abrir puerta", "atravesar puerta", "mirar"});
  // The name is read now because the object is gone after the reset.
  const std::string own = fs::path(recovery->Path()).filename();
  recovery.reset();
  // The second trace is gone because a kept one replaced it, and the empty fourth and the lone
  // fifth lock are swept away. The running game's pair is untouched.
  std::vector<std::string> expected = {"partida-1-1.lock", "partida-1-1.trk", own, "partida-3-3.lock",
                                       "partida-3-3.trk"};
  // The run's own name holds its process number, so its place in the order is not known
  // beforehand.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
  close(running);
}

}  // namespace
