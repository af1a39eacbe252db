// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "edition_chosen.h"
#include "english_winning_trace.h"
#include "game_window_machine.h"
#include "piped_program.h"
#include "shell/morvandia.h"
#include "temporary_folder.h"
#include "winning_trace.h"

namespace {

// The whole program on the headless host, played from the menu with the
// trace typed at the prompt, to the way out and through the epilogue; its
// transcript, once it has ended.
template <typename Trace>
std::vector<std::string> PlayedToTheEnd(const Trace& trace) {
  hosts::HeadlessHost host;
  std::string keys = "\r";  // "Comenzar" in the menu
  for (const char* line : trace) keys += platform::Cp437FromUtf8(line) + "\r";
  keys += " n";  // past the epilogue's first page; no trace saved
  host.TypeKeys(keys);
  testing_support::LineRecorder transcript;
  int exit_code = -1;
  {
    platform::PowerOn machine(host);
    exit_code = shell::RunMorvandia({}, {&transcript}, {});
  }
  EXPECT_EQ(exit_code, 0);
  return transcript.lines;
}

// The lines that end a game won, in one edition's language.
struct WayOut {
  const char* lines[3];  // the walls fade away
  std::string heading;   // the epilogue's
  const char* question;  // the last line: whether to save the trace
};
const WayOut kSpanishWayOut = {
    {"De repente las paredes comienzan a desvanecerse.",
     "Usted no quiere dar crédito a sus ojos: ", "¡Ha logrado salir de la Morvandia!"},
    std::string(31, ' ') + "EPILOGO",
    "¿Desea salvar su rastro (S/N)?"};
const WayOut kEnglishWayOut = {{"Suddenly the walls begin to fade away.",
                                "You can hardly believe your eyes: ", "You have made it out of Morvandia!"},
                               std::string(31, ' ') + "EPILOGUE",
                               "Do you want to save your trace (Y/N)?"};

void ExpectTheWayOutAndTheEpilogue(const std::vector<std::string>& lines, const WayOut& expected) {
  const auto way_out = std::find(lines.begin(), lines.end(), expected.lines[0]);
  ASSERT_NE(way_out, lines.end());
  // The last mark was dropped just before.
  EXPECT_EQ(*(way_out - 1), "Ok.");
  EXPECT_EQ(*(way_out + 1), expected.lines[1]);
  EXPECT_EQ(*(way_out + 2), expected.lines[2]);
  EXPECT_EQ(*(way_out + 3), expected.heading);
  EXPECT_EQ(lines.back(), expected.question);
}

TEST(WinningGameTest, TheWinningTraceTypedAtThePromptEndsInTheEpilogue) {
  ExpectTheWayOutAndTheEpilogue(PlayedToTheEnd(testing_support::kWinningTrace), kSpanishWayOut);
}

// The same game typed in English, in the English edition.
TEST(WinningGameTest, TheEnglishWinningTraceTypedInTheEnglishEditionEndsInTheEpilogue) {
  const testing_support::EditionChosen english(console::Language::English);
  ExpectTheWayOutAndTheEpilogue(PlayedToTheEnd(testing_support::kEnglishWinningTrace), kEnglishWayOut);
}

// The real program through pipes, in a folder of its own where it saves
// TRAVEL.TRK: the epilogue's pause says that it waits for a key and takes
// that key's whole line, so the next line answers the question about the
// trace.
TEST(WinningGameTest, ThroughThePlainHostTheLineAfterThePauseAnswersTheSaveQuestion) {
  const testing_support::TemporaryFolder folder("morvandia-plain-win");
  const testing_support::CurrentFolder in_folder(folder);
  std::string input = "\n";  // "Comenzar" in the menu
  input += testing_support::TypedLines(testing_support::kWinningTrace);
  input += "x\nS\n";
  const testing_support::Result result = testing_support::RunProgram({"--plain"}, input);
  const bool saved = std::filesystem::exists("TRAVEL.TRK");

  EXPECT_EQ(result.exit_code, 0);
  const std::string pause = "\n(Pulse una tecla para seguir.)\n";
  const size_t paused = result.output.find(pause);
  ASSERT_NE(paused, std::string::npos) << result.output;
  // Said once, after the epilogue's questions and before its last page.
  EXPECT_EQ(result.output.find(pause, paused + 1), std::string::npos);
  EXPECT_LT(result.output.rfind("EPILOGO", paused), paused);
  EXPECT_NE(result.output.find("Salvando rastro hacia TRAVEL.TRK\n", paused), std::string::npos)
      << result.output.substr(paused);
  EXPECT_TRUE(saved);
}

// The same in the English edition, with the English trace: the pause is
// said in English, and Y, not S, answers yes to the question.
TEST(WinningGameTest, InEnglishThePauseIsSaidInEnglishAndYSavesTheTrace) {
  const testing_support::TemporaryFolder folder("morvandia-plain-win-en");
  const testing_support::CurrentFolder in_folder(folder);
  std::string input = "\n";  // "Start" in the menu
  input += testing_support::TypedLines(testing_support::kEnglishWinningTrace);
  input += "x\nY\n";
  const testing_support::Result result = testing_support::RunProgram({"--plain", "--lang=en"}, input);

  EXPECT_EQ(result.exit_code, 0);
  EXPECT_NE(result.output.find("\n► Start\n"), std::string::npos);
  const std::string pause = "\n(Press a key to go on.)\n";
  const size_t paused = result.output.find(pause);
  ASSERT_NE(paused, std::string::npos) << result.output;
  EXPECT_EQ(result.output.find(pause, paused + 1), std::string::npos);
  EXPECT_EQ(result.output.find("(Pulse una tecla"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists("TRAVEL.TRK"));
}

}  // namespace
