// SPDX-License-Identifier: GPL-2.0-or-later
#include "posix/file_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "posix/temporary_file.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// A user who owns nothing here: the one root's tests act as.
constexpr uid_t kNobody = 65534;

class FileReplaceTest : public ::testing::Test {
 protected:
  static std::string Read(const fs::path& path) { return testing_support::FileContents(path); }
  static bool Replace(const fs::path& path, const std::string& bytes) {
    return posix::ReplaceFile(path, bytes, {});
  }
  // Runs `work` in a child as a user without root's power over files
  // (root itself acts as nobody); true when it returned true.
  static bool AsAnOrdinaryUser(const std::function<bool()>& work) {
    pid_t child = fork();
    if (child == 0) {
      if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
      _exit(work() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  const testing_support::TemporaryFolder folder{"morvandia-replace"};
};

TEST_F(FileReplaceTest, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
  const fs::path file = folder / "open.trk";
  std::ofstream(file) << "una partida antigua y larga\r\n";
  chmod(file.c_str(), 0666);
  chmod(folder.c_str(), 0555);
  EXPECT_TRUE(AsAnOrdinaryUser([&] { return Replace(file, "nueva\r\n"); }));
  EXPECT_EQ(Read(file), "nueva\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  // A file that may not be written there is refused, and stays.
  chmod(file.c_str(), 0644);
  EXPECT_FALSE(AsAnOrdinaryUser([&] { return Replace(file, "otra\r\n"); }));
  EXPECT_EQ(Read(file), "nueva\r\n");
}

TEST_F(FileReplaceTest, AReplacedFileKeepsItsOtherNamesAndItsOwner) {
  const fs::path file = folder / "travel.trk";
  std::ofstream(file) << "vieja\r\n";
  fs::create_hard_link(file, folder / "copia.trk");
  EXPECT_TRUE(Replace(file, "nueva\r\n"));
  EXPECT_EQ(Read(folder / "copia.trk"), "nueva\r\n");
  EXPECT_EQ(fs::hard_link_count(file), 2u);

  if (geteuid() != 0) GTEST_SKIP() << "a file of another owner needs root to make";
  const fs::path theirs = folder / "suyo.trk";
  std::ofstream(theirs) << "vieja\r\n";
  ASSERT_EQ(chown(theirs.c_str(), kNobody, kNobody), 0);
  chmod(theirs.c_str(), 0666);
  EXPECT_TRUE(Replace(theirs, "de root\r\n"));
  struct stat st {};
  ASSERT_EQ(stat(theirs.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, kNobody);
  EXPECT_EQ(Read(theirs), "de root\r\n");
  // Not root, the user cannot give a new file root's ownership: the file is
  // written in place and stays root's.
  const fs::path roots = folder / "de_root.trk";
  std::ofstream(roots) << "vieja\r\n";
  chmod(roots.c_str(), 0666);
  chmod(folder.c_str(), 0777);
  EXPECT_TRUE(AsAnOrdinaryUser([&] { return Replace(roots, "de nadie\r\n"); }));
  ASSERT_EQ(stat(roots.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(Read(roots), "de nadie\r\n");
}

// What a killed writer left beside the file is removed by the next save
// there; what a writer still running holds, or anything else, stays.
TEST_F(FileReplaceTest, ASaveRemovesTheLeftoversOfKilledWritersOnly) {
  const auto make = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  };
  make(".morvandia-Dead01", "una partida a medias\r\n");
  make(".morvandia-Live01", "una partida a medias\r\n");
  make(".morvandia-Empty1", "");  // just made, its lock about to be taken
  make(".morvandia-otra.trk", "mirar\r\n");
  make("notas.txt", "mías\n");
  fs::create_symlink(folder / "notas.txt", folder / ".morvandia-Link01");
  // A writer still running: its lock held on an open file of its own.
  const int live = open((folder / ".morvandia-Live01").c_str(), O_RDONLY);
  ASSERT_EQ(flock(live, LOCK_EX), 0);
  // One being written by this very process, through TemporaryFile.
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  auto writing = std::make_unique<posix::TemporaryFile>(dir, ".");
  ASSERT_EQ(write(writing->fd(), "abrir\r\n", 7), 7);
  const std::vector<std::string> before = testing_support::EntryNames(folder);

  EXPECT_TRUE(Replace(folder / "travel.trk", "mirar\r\n"));
  std::vector<std::string> expected;
  for (const std::string& name : before) {
    if (name != ".morvandia-Dead01") expected.push_back(name);
  }
  expected.insert(std::upper_bound(expected.begin(), expected.end(), "travel.trk"), "travel.trk");
  EXPECT_EQ(testing_support::EntryNames(folder), expected);
  EXPECT_EQ(Read(folder / "notas.txt"), "mías\n");
  writing.reset();
  close(live);
  close(dir);
  // Its writer gone, the one that was live is a leftover too.
  EXPECT_TRUE(Replace(folder / "travel.trk", "mirar\r\n"));
  EXPECT_FALSE(fs::exists(folder / ".morvandia-Live01"));
  EXPECT_EQ(testing_support::EntryNames(folder).size(), expected.size() - 2);
}

}  // namespace
