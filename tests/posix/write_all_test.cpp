// SPDX-License-Identifier: GPL-2.0-or-later
#include "posix/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "posix/open_file.h"

namespace {

using posix::OpenFile;
using posix::WriteAll;

// Far more than a pipe holds, so that the writer waits for its reader.
std::string ManyBytes() {
  // 4 << 20 is 4 MiB, 4194304 bytes.
  std::string bytes(4 << 20, '\0');
  // The pattern repeats after 23 letters, 'a' to 'w', which no power of two is a multiple of. A
  // lost or doubled block of 4096 bytes shifts what follows by 4096 % 23 = 2 letters, so comparing
  // the strings shows it.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 23);
  return bytes;
}

// read() returns 0 once the write end is closed and the pipe is drained, so a test must close the
// writer before it joins the thread that runs this.
std::string ReadToEnd(int fd) {
  std::string got;
  char block[4096];
  ssize_t n;
  while ((n = read(fd, block, sizeof block)) > 0) got.append(block, static_cast<size_t>(n));
  return got;
}

struct Pipe {
  Pipe() {
    int fds[2];
    if (pipe(fds) == 0) {
      reader.emplace(fds[0]);
      writer.emplace(fds[1]);
    }
  }
  // Both stay empty when pipe() fails, which the tests assert on before using them.
  std::optional<OpenFile> reader, writer;
};

TEST(WriteAllTest, SignalsThatCutTheWritesShortLoseNoByte) {
  struct sigaction handled {
  }, before{};
  // The handler may do nothing, but it must be there: by default SIGUSR1 ends the process.
  handled.sa_handler = [](int) {};
  sigemptyset(&handled.sa_mask);
  handled.sa_flags = 0;  // no SA_RESTART: a blocked write ends with EINTR
  ASSERT_EQ(sigaction(SIGUSR1, &handled, &before), 0);
  Pipe pipe;
  ASSERT_TRUE(pipe.reader && pipe.writer);
  const std::string bytes = ManyBytes();
  std::string got;
  std::thread reader([&] { got = ReadToEnd(pipe.reader->fd()); });
  std::atomic<bool> done = false;
  // The signals are aimed at this thread, the one inside WriteAll; one sent to the process could
  // land on another thread.
  const pthread_t writing = pthread_self();
  std::thread interrupter([&] {
    while (!done) {
      pthread_kill(writing, SIGUSR1);
      usleep(50);
    }
  });
  const bool wrote = WriteAll(pipe.writer->fd(), bytes, {});
  done = true;
  // No signal may be sent once the old action is back below, so the interrupter is joined first.
  interrupter.join();
  pipe.writer->Close();
  reader.join();
  sigaction(SIGUSR1, &before, nullptr);
  EXPECT_TRUE(wrote);
  EXPECT_EQ(got.size(), bytes.size());
  EXPECT_TRUE(got == bytes);
}

TEST(WriteAllTest, AFullPipeOpenWithoutBlockingIsWaitedForAsGiveUpSays) {
  const std::string bytes = ManyBytes();
  {
    Pipe pipe;
    ASSERT_TRUE(pipe.reader && pipe.writer);
    fcntl(pipe.writer->fd(), F_SETFL, O_NONBLOCK);
    std::string got;
    std::thread reader([&] { got = ReadToEnd(pipe.reader->fd()); });
    const bool wrote = WriteAll(pipe.writer->fd(), bytes, [] { return false; });
    pipe.writer->Close();
    reader.join();
    EXPECT_TRUE(wrote);
    EXPECT_TRUE(got == bytes);
  }
  {
    Pipe pipe;
    ASSERT_TRUE(pipe.reader && pipe.writer);
    fcntl(pipe.writer->fd(), F_SETFL, O_NONBLOCK);
    int asked = 0;
    // Nothing reads this pipe, so it fills up, and the first question already answers true.
    EXPECT_FALSE(WriteAll(pipe.writer->fd(), bytes, [&] { return ++asked > 0; }));
    EXPECT_EQ(asked, 1);
    // The pipe is still full from the call before.
    EXPECT_FALSE(WriteAll(pipe.writer->fd(), bytes, {}));  // empty: gives up at once
  }
}

}  // namespace
