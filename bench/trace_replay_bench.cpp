// SPDX-License-Identifier: GPL-2.0-or-later
// A trace of 10,000 commands replayed silently ("/I") by the whole program on
// the plain host, from start-up to the save question.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {

constexpr int kCommands = 10'000;

std::string WriteTrace() {
  const std::array<const char*, 8> mix = {"mirar",           "porciento",   "inventario",
                                          "tomar antorcha",  "mirar la puerta",
                                          "soltar antorcha", "pesar nada", "xyzzy"};
  std::string path = "/tmp/morvandia-bench-" + std::to_string(getpid()) + ".trk";
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < kCommands; ++i) out << mix[i % mix.size()] << "\r\n";
  out << "terminar\r\n";
  return path;
}

// Runs the program with the trace, answering the save question with "n".
int Replay(const std::string& trace) {
  int input[2];
  if (pipe(input) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  const char* argv[] = {MORVANDIA_BINARY, "--plain", trace.c_str(), "/I", nullptr};
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, MORVANDIA_BINARY, &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  if (spawned != 0) return -1;
  ssize_t wrote = write(input[1], "n", 1);
  close(input[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  return wrote == 1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_ReplayTenThousandCommands(benchmark::State& state) {
  const std::string trace = WriteTrace();
  // Each game the benchmark ends keeps a recovery trace: in a folder of its
  // own, never the user's state folder.
  std::string state_folder = "/tmp/morvandia-bench-state-XXXXXX";
  if (mkdtemp(state_folder.data()) == nullptr) state.SkipWithError("no folder for the recovery traces");
  setenv("XDG_STATE_HOME", state_folder.c_str(), 1);
  for (auto _ : state) {
    if (Replay(trace) != 0) state.SkipWithError("the program did not end normally");
  }
  state.counters["commands/s"] = benchmark::Counter(static_cast<double>(kCommands * state.iterations()),
                                                    benchmark::Counter::kIsRate);
  std::remove(trace.c_str());
  std::filesystem::remove_all(state_folder);
}
BENCHMARK(BM_ReplayTenThousandCommands)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
