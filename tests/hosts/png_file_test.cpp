// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/png_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;

class PngFileTest : public ::testing::Test {
 protected:
  bool Write(const fs::path& path) const { return hosts::WritePng(path, 64, 64, pixels); }
  // The write, in a child that may not write more than a few bytes to any
  // file, as on a full disk.
  bool WriteOnAFullDisk(const fs::path& path) const {
    pid_t child = fork();
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{16, 16};
      setrlimit(RLIMIT_FSIZE, &limit);
      _exit(Write(path) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  static std::string Read(const fs::path& path) { return testing_support::FileContents(path); }

  const testing_support::TemporaryFolder folder{"morvandia-png"};
  // Noise, so that the picture does not compress into a few bytes.
  std::vector<uint32_t> pixels = [] {
    std::vector<uint32_t> noise(64 * 64);
    uint32_t state = 1;
    for (uint32_t& pixel : noise) pixel = state = state * 1664525u + 1013904223u;
    return noise;
  }();
};

TEST_F(PngFileTest, AFailedScreenshotLeavesTheFileThatWasThereWhole) {
  const fs::path shot = folder / "shot.png";
  std::ofstream(shot) << "an older picture";
  EXPECT_FALSE(WriteOnAFullDisk(shot));
  EXPECT_EQ(Read(shot), "an older picture");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  ASSERT_TRUE(Write(shot));
  EXPECT_EQ(Read(shot).substr(1, 3), "PNG");
}

TEST_F(PngFileTest, AScreenshotOntoADeviceOrAPipeNeverRemovesIt) {
  // A pipe no one reads: the screenshot fails at once rather than stop the
  // window, and the pipe stays.
  const fs::path pipe = folder / "pipe.png";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(Write(pipe));
  EXPECT_TRUE(fs::is_fifo(pipe));
  // A device that is always full, made here rather than risk /dev/full.
  if (geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  const fs::path full = folder / "full";
  ASSERT_EQ(mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
  EXPECT_FALSE(Write(full));
  EXPECT_TRUE(fs::is_character_file(full));
}

}  // namespace
