// SPDX-License-Identifier: GPL-2.0-or-later
// A trace of 10,000 commands replayed silently ("/I") by the whole program on
// the plain host, from start-up to the save question, of Spanish lines and
// of English ones, each read in the language of its command word; and how
// long the program takes to end after Ctrl+C (SIGINT) in the middle of a
// silent replay of a million commands.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "temporary_folder.h"

extern char** environ;

namespace {

constexpr int kCommands = 10'000;

using Mix = std::array<const char*, 8>;
constexpr Mix kSpanishMix = {"mirar",           "porciento",       "inventario", "tomar antorcha",
                             "mirar la puerta", "soltar antorcha", "pesar nada", "xyzzy"};
// The same commands in English, which the trace's lines are read in.
constexpr Mix kEnglishMix = {"look",       "score",         "inventory", "take torch", "look at the door",
                             "drop torch", "weigh nothing", "xyzzy"};

void WriteTrace(const std::string& path, const Mix& mix) {
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < kCommands; ++i) out << mix[i % mix.size()] << "\r\n";
  out << "terminar\r\n";
}

// The program started on the trace, silently, in the edition `lang` names
// ("--lang=es" or "--lang=en"), its standard input the returned pipe's
// writing end (-1 when it could not start).
int StartReplay(const std::string& trace, pid_t& pid, const char* lang = "--lang=es") {
  int input[2];
  if (pipe(input) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  const char* argv[] = {MORVANDIA_BINARY, "--plain", lang, trace.c_str(), "/I", nullptr};
  int spawned = posix_spawn(&pid, MORVANDIA_BINARY, &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  if (spawned != 0) {
    close(input[1]);
    return -1;
  }
  return input[1];
}

// The program's exit code; -1 when a signal ended it.
int ExitCode(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the program with the trace, answering the save question with "n".
int Replay(const std::string& trace, const char* lang) {
  pid_t pid = 0;
  const int input = StartReplay(trace, pid, lang);
  if (input < 0) return -1;
  ssize_t wrote = write(input, "n", 1);
  close(input);
  const int exit_code = ExitCode(pid);
  return wrote == 1 ? exit_code : -1;
}

void ReplayTenThousandCommands(benchmark::State& state, const Mix& mix, const char* lang = "--lang=es") {
  const testing_support::TemporaryFolder folder("morvandia-bench");
  const std::string trace = (folder / "replay.trk").string();
  WriteTrace(trace, mix);
  // Each game the benchmark ends keeps a recovery trace: in a folder of its
  // own, never the user's state folder.
  setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
  for (auto _ : state) {
    if (Replay(trace, lang) != 0) state.SkipWithError("the program did not end normally");
  }
  state.counters["commands/s"] =
      benchmark::Counter(static_cast<double>(kCommands * state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ReplayTenThousandCommands(benchmark::State& state) { ReplayTenThousandCommands(state, kSpanishMix); }
BENCHMARK(BM_ReplayTenThousandCommands)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReplayTenThousandEnglishCommands(benchmark::State& state) {
  ReplayTenThousandCommands(state, kEnglishMix);
}
BENCHMARK(BM_ReplayTenThousandEnglishCommands)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same English commands in the English edition, which answers them in
// English.
void BM_ReplayTenThousandEnglishCommandsInTheEnglishEdition(benchmark::State& state) {
  ReplayTenThousandCommands(state, kEnglishMix, "--lang=en");
}
BENCHMARK(BM_ReplayTenThousandEnglishCommandsInTheEnglishEdition)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From SIGINT, a second into the replay of a million commands (the trace
// read, some 100,000 of them carried out), to the program's end.
void BM_CtrlCDuringSilentReplay(benchmark::State& state) {
  const testing_support::TemporaryFolder folder("morvandia-bench");
  const std::string trace = (folder / "long.trk").string();
  {
    std::ofstream out(trace, std::ios::binary);
    for (int i = 0; i < 1'000'000; ++i) out << "tomar piedra\r\n";
  }
  setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
  for (auto _ : state) {
    pid_t pid = 0;
    const int input = StartReplay(trace, pid);
    if (input < 0) {
      state.SkipWithError("the program did not start");
      break;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto sent = std::chrono::steady_clock::now();
    kill(pid, SIGINT);
    const int exit_code = ExitCode(pid);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count());
    close(input);
    if (exit_code != 1) state.SkipWithError("the program did not end as after Ctrl+C");
  }
}
BENCHMARK(BM_CtrlCDuringSilentReplay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
