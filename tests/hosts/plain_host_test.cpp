// The plain host as scripts and screen readers use it: the real program,
// fed through a pipe, its transcript read from another.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Result {
  std::string output;
  int exit_code = -1;
};

// Runs the program with the arguments, the given standard input, and
// standard output captured.
Result RunProgram(const std::vector<std::string>& arguments, const std::string& input) {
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
  EXPECT_EQ(posix_spawn(&pid, binary, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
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

TEST(PlainHostTest, APipedSessionGivesTheTranscriptLineForLine) {
  Result result = RunProgram({"--plain"}, "mirar\nñandú\x1b[A\nTERMINAR\r\nn");
  EXPECT_EQ(result.exit_code, 0);
  // The greeting depends on the hour; everything else is fixed.
  std::string greeting_line = result.output.substr(31, result.output.find('\n', 32) - 31);
  EXPECT_TRUE(greeting_line == "Buenos días." || greeting_line == "Buenas tardes." ||
              greeting_line == "Buenas noches.")
      << greeting_line;
  EXPECT_EQ(result.output,
            "Inicializando la morvandia...\n"
            "\n" + greeting_line + "\n"
            "\n"
            "¿Qué desea hacer?\n"
            "► mirar\n"
            "No le comprendo.\n"
            "\n"
            "¿Qué desea hacer?\n"
            "► ñandú\n"
            "No le comprendo.\n"
            "\n"
            "¿Qué desea hacer?\n"
            "► TERMINAR\n"
            "Su entierro se efectuará el próximo domingo a las 3:00 am. Está invitado.\n"
            "\n"
            "¿Desea salvar su rastro (S/N)?\n");
}

TEST(PlainHostTest, EndOfInputEndsTheProgramAtOnceWithOne) {
  Result result = RunProgram({"--plain"}, "mirar\n");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.output.substr(result.output.size() - 24), "¿Qué desea hacer?\n► ");
}

TEST(PlainHostTest, UnknownOptionsAreRefusedWithTheUsage) {
  Result result = RunProgram({"--no-such-option"}, "");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(RunProgram({"--version"}, "").output.rfind("morvandia ", 0), 0u);
}

}  // namespace
