// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The real program, named by MORVANDIA_BINARY, fed through one pipe and
// read through another, as scripts and screen readers use it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "program_binary.h"

namespace testing_support {

// The real program with its standard input a pipe kept open until Finish,
// so that a test can signal it while it runs, and its standard error read
// through a pipe; its standard output read through another, sent to the
// full device, closed, or a pipe whose reader has gone. It starts as a
// shell starts it, with SIGPIPE's default action.
class RunningProgram {
 public:
  static constexpr std::chrono::milliseconds kPatience{10'000};
  enum class Output { Piped, Full, Closed, ReaderGone };

  struct Ended {
    int exit_code = -1;  // -1 when it had to be killed or a signal ended it
    std::string output;
    std::string errors;
  };

  // `environment`: "NAME=value" entries to set and bare names to unset.
  RunningProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                 Output output = Output::Piped) {
    const std::string binary = ProgramBinary();
    if (binary.empty()) return;
    int in[2], out[2], err[2];
    EXPECT_EQ(pipe(in), 0);
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(err), 0);
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Closed by a successful exec; otherwise the child writes why it failed.
    int exec_failure[2];
    EXPECT_EQ(pipe2(exec_failure, O_CLOEXEC), 0);
    child_ = fork();
    if (child_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(err[1], STDERR_FILENO);
      if (output == Output::Piped) dup2(out[1], STDOUT_FILENO);
      if (output == Output::Full) dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
      if (output == Output::Closed) close(STDOUT_FILENO);
      if (output == Output::ReaderGone) {
        int gone[2];
        if (pipe(gone) == 0) {
          close(gone[0]);
          dup2(gone[1], STDOUT_FILENO);
          close(gone[1]);
        }
      }
      signal(SIGPIPE, SIG_DFL);
      for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
      for (const std::string& entry : environment) {
        if (entry.find('=') == std::string::npos) {
          unsetenv(entry.c_str());
        } else {
          putenv(const_cast<char*>(entry.c_str()));
        }
      }
      execv(binary.c_str(), argv.data());
      const int error = errno;
      (void)!write(exec_failure[1], &error, sizeof error);
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    close(exec_failure[1]);
    int error = 0;
    const bool started = read(exec_failure[0], &error, sizeof error) == 0;
    close(exec_failure[0]);
    // Without a program on the other end, writing the input would end the
    // test with SIGPIPE instead of a failure.
    EXPECT_TRUE(started) << "cannot start " << binary << ": " << std::strerror(error);
    if (!started) {
      waitpid(child_, nullptr, 0);
      child_ = -1;
      for (int fd : {in[1], out[0], err[0]}) close(fd);
      return;
    }
    input_ = in[1];
    output_ = out[0];
    errors_ = err[0];
    if (output != Output::Piped) {
      close(output_);
      output_ = -1;
    }
  }
  ~RunningProgram() {
    if (child_ > 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    for (int fd : {input_, output_, errors_}) {
      if (fd >= 0) close(fd);
    }
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  void Write(std::string_view input) {
    EXPECT_EQ(write(input_, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  }
  // Input the program may have ended before reading (`yes | morvandia`):
  // written as far as its standard input is still open, without the
  // SIGPIPE that would end the test.
  void Offer(std::string_view input) {
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &before);
    (void)!write(input_, input.data(), input.size());
    sigaction(SIGPIPE, &before, nullptr);
  }
  void Signal(int signal_number) {
    if (child_ > 0) kill(child_, signal_number);
  }
  // Stops reading the program's standard output: its reader is gone.
  void CloseOutput() {
    if (output_ >= 0) close(output_);
    output_ = -1;
  }

  // Reads what the program writes until `done` holds; false if it did not
  // within kPatience.
  bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      ReadSome(std::chrono::milliseconds(20));
    }
    return true;
  }
  bool WaitForOutput(std::string_view text) {
    return WaitUntil([&] { return ended_.output.find(text) != std::string::npos; });
  }

  // Ends the input (unless `end_input` is false: the program is to end on
  // its own, input or not) and waits for the program's end, reading
  // everything it writes; a program that does not end within kPatience is
  // killed.
  Ended Finish(bool end_input = true) {
    if (end_input && input_ >= 0) {
      close(input_);
      input_ = -1;
    }
    if (child_ < 0) return ended_;
    WaitUntil([&] { return output_ < 0 && errors_ < 0; });
    int status = 0;
    if (output_ >= 0 || errors_ >= 0) kill(child_, SIGKILL);
    waitpid(child_, &status, 0);
    child_ = -1;
    ended_.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ended_;
  }

 private:
  void ReadSome(std::chrono::milliseconds wait) {
    std::vector<pollfd> fds;
    for (int fd : {output_, errors_}) {
      if (fd >= 0) fds.push_back({fd, POLLIN, 0});
    }
    if (fds.empty() || poll(fds.data(), fds.size(), static_cast<int>(wait.count())) <= 0) return;
    for (const pollfd& ready : fds) {
      if (ready.revents == 0) continue;
      int& fd = ready.fd == output_ ? output_ : errors_;
      std::string& text = ready.fd == output_ ? ended_.output : ended_.errors;
      char buffer[4096];
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got > 0) {
        text.append(buffer, static_cast<size_t>(got));
      } else {
        close(fd);
        fd = -1;
      }
    }
  }

  pid_t child_ = -1;
  int input_ = -1;
  int output_ = -1;
  int errors_ = -1;
  Ended ended_;
};

// What a program that ran wrote and how it ended.
using Result = RunningProgram::Ended;

// Runs the program with the arguments and the given standard input to its
// end. Its standard error is passed on to the test's, where it would have
// written had it run on its own.
inline Result RunProgram(const std::vector<std::string>& arguments, const std::string& input) {
  RunningProgram program(arguments, {});
  // The game's answers are short; the whole input fits the pipe at once.
  program.Write(input);
  const Result ended = program.Finish();
  std::cerr << ended.errors;
  return ended;
}

// The line the plain host wrote right after its read of `typed` ("► typed");
// empty when it read no such line.
inline std::string AnswerTo(const std::string& output, const std::string& typed) {
  const std::string read = "\u25BA " + typed + "\n";
  const size_t at = output.find(read);
  if (at == std::string::npos) return "";
  const size_t start = at + read.size();
  return output.substr(start, output.find('\n', start) - start);
}

}  // namespace testing_support
