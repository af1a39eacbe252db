// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_window_machine.h"
#include "shell/morvandia.h"
#include "winning_trace.h"

namespace {

// The whole program on the headless host, played from the menu to the way
// out and through the epilogue.
TEST(WinningGameTest, TheWinningTraceTypedAtThePromptEndsInTheEpilogue) {
  hosts::HeadlessHost host;
  std::string keys = "\r";  // "Comenzar" in the menu
  for (const char* line : testing_support::kWinningTrace) {
    keys += platform::Cp437FromUtf8(line) + "\r";
  }
  keys += " n";  // past the epilogue's first page; no trace saved
  host.TypeKeys(keys);
  testing_support::LineRecorder transcript;
  int exit_code = -1;
  {
    platform::PowerOn machine(host);
    exit_code = shell::RunMorvandia({}, {&transcript}, {});
  }
  EXPECT_EQ(exit_code, 0);

  const std::vector<std::string>& lines = transcript.lines;
  const auto way_out = std::find(lines.begin(), lines.end(),
                                 "De repente las paredes comienzan a desvanecerse.");
  ASSERT_NE(way_out, lines.end());
  // The last mark was dropped just before.
  EXPECT_EQ(*(way_out - 1), "Ok.");
  EXPECT_EQ(*(way_out + 1), "Usted no quiere dar crédito a sus ojos: ");
  EXPECT_EQ(*(way_out + 2), "¡Ha logrado salir de la Morvandia!");
  EXPECT_EQ(*(way_out + 3), std::string(31, ' ') + "EPILOGO");
  EXPECT_EQ(lines.back(), "¿Desea salvar su rastro (S/N)?");
}

}  // namespace
