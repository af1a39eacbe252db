// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The real program, named by MORVANDIA_BINARY, fed through one pipe and
// read through another, as scripts and screen readers use it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

struct Result {
  std::string output;
  int exit_code = -1;
};

// Runs the program with the arguments, the given standard input, and
// standard output captured.
inline Result RunProgram(const std::vector<std::string>& arguments, const std::string& input) {
  const char* binary = std::getenv("MORVANDIA_BINARY");
  EXPECT_NE(binary, nullptr) << "MORVANDIA_BINARY names the program under test";
  if (!binary) return {};
  int in[2], out[2];
  EXPECT_EQ(pipe(in), 0);
  EXPECT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  std::vector<char*> argv{const_cast<char*>(binary)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawn_error = posix_spawn(&pid, binary, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  // Without a program on the other end, writing the input would end the
  // test with SIGPIPE instead of a failure.
  EXPECT_EQ(spawn_error, 0) << "cannot start " << binary;
  if (spawn_error != 0) {
    close(in[1]);
    close(out[0]);
    return {};
  }
  // The game's answers are short; the whole input fits the pipe at once.
  EXPECT_EQ(write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(in[1]);
  Result result;
  char buffer[4096];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, got);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace testing_support
