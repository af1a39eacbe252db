// SPDX-License-Identifier: GPL-2.0-or-later
// Every replay, shown or silent, tells the host how far it has come and
// hears Ctrl+Break between two of its commands, however long it is.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "temporary_folder.h"
#include "world_session.h"

namespace {

using ReplayStep = hosts::HeadlessHost::ReplayStep;

const std::vector<std::string> kLines = {
    "abrir puerta",          "atravesar puerta", "porciento", "abrir puerta azul respondiendo Nelu",
    "atravesar puerta azul", "porciento"};

struct Broken {};

enum class Replay { Ejecutar, SilentEjecutar, Continued, Undo };

struct ReplayCase {
  const char* what;
  Replay replay;
  uint64_t break_at;
  ReplayStep last_step;  // the last the host was told: where the replay stopped
  size_t history;        // the first lines of kLines that the world's history then holds
};

void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.what; }

class ReplayBreakTest : public WorldSession, public testing::WithParamInterface<ReplayCase> {
 protected:
  ReplayBreakTest() {
    platform::InstallBreakHandler([] { throw Broken{}; });
  }

  // Carries out the replay the case names, until Ctrl+Break.
  void RunReplay(Replay replay) {
    const std::string trace = (folder / "partida.trk").string();
    std::ofstream(trace, std::ios::binary) << TraceContents();
    std::vector<std::string> lines;
    for (const std::string& line : kLines) lines.push_back(platform::Cp437FromUtf8(line));
    switch (replay) {
      case Replay::Ejecutar:
        host.TypeKeys(trace + "\r");
        Type("ejecutar");
        break;
      case Replay::SilentEjecutar: {
        const world::OutOfSight hidden;
        host.TypeKeys(trace + "\r");
        Type("ejecutar");
        break;
      }
      case Replay::Continued: {
        const world::OutOfSight hidden;
        game.ReplayLines(lines);
        break;
      }
      case Replay::Undo:
        for (const std::string& line : kLines) Type(line);
        Type("deshacer");
        break;
    }
  }

  static std::string TraceContents() {
    std::string contents;
    for (const std::string& line : kLines) contents += line + "\r\n";
    return contents;
  }

  const testing_support::TemporaryFolder folder{"morvandia-replay-break"};
};

TEST_P(ReplayBreakTest, StopsAtTheBreakBetweenTwoCommands) {
  const ReplayCase& c = GetParam();
  host.PressBreakInReplay(c.break_at);
  EXPECT_THROW(RunReplay(c.replay), Broken);
  EXPECT_EQ(host.LastReplayStep(), c.last_step);
  EXPECT_EQ(host.ReplaySteps(), c.break_at + 1);
  std::vector<std::string> history;
  for (const std::string& line : testing_support::ResumableHistory(game))
    history.push_back(platform::Utf8FromCp437(line));
  EXPECT_EQ(history, std::vector<std::string>(kLines.begin(), kLines.begin() + static_cast<long>(c.history)));
}

INSTANTIATE_TEST_SUITE_P(EveryReplay, ReplayBreakTest,
                         // A trace's replay stops with the commands before the break carried out;
                         // an undo takes the last move and the progress after it off the history
                         // first, then makes the four commands before it again.
                         testing::Values(ReplayCase{"EJECUTAR", Replay::Ejecutar, 3, {3, 6}, 3},
                                         ReplayCase{
                                             "a silent EJECUTAR", Replay::SilentEjecutar, 3, {3, 6}, 3},
                                         ReplayCase{"a continued game", Replay::Continued, 2, {2, 6}, 2},
                                         ReplayCase{"DESHACER", Replay::Undo, 2, {2, 4}, 4}));

}  // namespace
