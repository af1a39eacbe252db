// SPDX-License-Identifier: GPL-2.0-or-later
// Whole games of the English edition, through the program itself: what the
// player reads is English from the title to the last question, and traces
// of either edition play on in the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/english_names.h"
#include "english_winning_trace.h"
#include "piped_program.h"
#include "platform/cp437.h"
#include "temporary_folder.h"
#include "winning_trace.h"

namespace {

using testing_support::RunProgram;

constexpr size_t kWindowColumns = 74;
// Names that stay as they are in English and hold a Spanish letter.
const char* const kKeptNames[] = {"Cuña"};

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

size_t Columns(const std::string& utf8) {
  size_t columns = 0;
  for (unsigned char byte : utf8) columns += (byte & 0xC0) != 0x80;
  return columns;
}

bool IsWordByte(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }
bool IsDigit(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }

// The runs of a text's bytes that `in_run` holds for, in order.
std::vector<std::string> RunsOf(const std::string& text, bool (*in_run)(char)) {
  std::vector<std::string> runs;
  for (size_t at = 0; at < text.size();) {
    if (!in_run(text[at])) {
      ++at;
      continue;
    }
    const size_t start = at;
    while (at < text.size() && in_run(text[at])) ++at;
    runs.push_back(text.substr(start, at - start));
  }
  return runs;
}

std::string Lowered(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

// The lines of the output that still read as Spanish: an accented letter, an
// opening question or exclamation mark, or a Spanish function word. The
// lines the player typed (after the plain host's mark) are their own.
std::vector<std::string> SpanishLeft(const std::string& output) {
  static const std::set<std::string> kSpanishWords = {"el", "la",  "los", "las", "de",  "del",  "al",   "que",
                                                      "un", "una", "en",  "con", "por", "para", "sin",  "es",
                                                      "ha", "lo",  "le",  "se",  "su",  "sus",  "usted"};
  static const char* const kSpanishLetters[] = {"á", "é", "í", "ó", "ú", "ü", "ñ", "Á",
                                                "É", "Í", "Ó", "Ú", "Ü", "Ñ", "¿", "¡"};
  std::vector<std::string> left;
  for (std::string line : LinesOf(output)) {
    if (line.rfind("\u25BA ", 0) == 0) continue;
    const std::string shown = line;
    for (const std::string name : kKeptNames) {
      for (size_t at; (at = line.find(name)) != std::string::npos;) line.erase(at, name.size());
    }
    bool spanish = std::ranges::any_of(
        RunsOf(line, IsWordByte), [](std::string word) { return kSpanishWords.contains(Lowered(word)); });
    for (const char* letter : kSpanishLetters) spanish = spanish || line.find(letter) != std::string::npos;
    if (spanish) left.push_back(shown);
  }
  return left;
}

// The game window's lines, from its first one on, that are wider than it.
std::vector<std::string> TooWide(const std::string& output) {
  std::vector<std::string> wide;
  const size_t window = output.find("Initializing Morvandia...\n");
  EXPECT_NE(window, std::string::npos) << output;
  for (const std::string& line : LinesOf(output.substr(window == std::string::npos ? 0 : window))) {
    if (Columns(line) > kWindowColumns) wide.push_back(line);
  }
  return wide;
}

// A trace file as the DOS program writes one.
template <typename Trace>
void WriteTrace(const std::string& name, const Trace& trace, size_t count) {
  std::ofstream file(name, std::ios::binary);
  for (size_t i = 0; i < count; ++i) file << platform::Cp437FromUtf8(trace[i]) << "\r\n";
}

const char* const kEnglishWayOut = "\nSuddenly the walls begin to fade away.\n";
const char* const kSpanishWayOut = "\nDe repente las paredes comienzan a desvanecerse.\n";

class EnglishGameTest : public ::testing::Test {
 protected:
  const testing_support::TemporaryFolder folder{"morvandia-english"};
  const testing_support::CurrentFolder in_folder{folder};
};

// The English winning trace typed from the menu on: every line the player
// reads is English and fits the window, and the trace saved at the end wins
// in the Spanish edition too.
TEST_F(EnglishGameTest, TheWholeEnglishGameReadsInEnglishAndItsTraceWinsInSpanish) {
  const testing_support::Result result =
      RunProgram({"--plain", "--lang=en"},
                 "\n" + testing_support::TypedLines(testing_support::kEnglishWinningTrace) + "x\nY\n");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_NE(result.output.find(kEnglishWayOut), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("\nSaving trace to TRAVEL.TRK\n"), std::string::npos);
  const std::string greeted = "Initializing Morvandia...\n\nGood ";
  EXPECT_TRUE(result.output.find(greeted + "morning.\n") != std::string::npos ||
              result.output.find(greeted + "afternoon.\n") != std::string::npos ||
              result.output.find(greeted + "evening.\n") != std::string::npos);
  EXPECT_EQ(SpanishLeft(result.output), std::vector<std::string>());
  EXPECT_EQ(TooWide(result.output), std::vector<std::string>());

  const testing_support::Result spanish = RunProgram({"--plain", "TRAVEL.TRK"}, "x\nn\n");
  EXPECT_NE(spanish.output.find(kSpanishWayOut), std::string::npos) << spanish.output;
}

// A Spanish trace of the DOS program, given on the command line, wins in the
// English edition with English answers to its Spanish lines; what it saves
// wins in the Spanish edition.
TEST_F(EnglishGameTest, TheSpanishWinningTraceWinsInEnglishAndItsSaveInSpanish) {
  const auto& trace = testing_support::kWinningTrace;
  WriteTrace("WIN.TRK", trace, trace.size());
  const testing_support::Result result = RunProgram({"--plain", "--lang=en", "WIN.TRK"}, "x\nY\n");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_NE(result.output.find(kEnglishWayOut), std::string::npos) << result.output;
  EXPECT_EQ(SpanishLeft(result.output), std::vector<std::string>());
  EXPECT_EQ(TooWide(result.output), std::vector<std::string>());

  const testing_support::Result spanish = RunProgram({"--plain", "TRAVEL.TRK"}, "x\nn\n");
  EXPECT_NE(spanish.output.find(kSpanishWayOut), std::string::npos) << spanish.output;
}

// The lines the game answered a typed line with, up to the next prompt.
std::vector<std::string> Answer(const std::string& output, const std::string& typed) {
  const std::string read = "\n\u25BA " + typed + "\n";
  const size_t at = output.find(read);
  if (at == std::string::npos) return {};
  const size_t start = at + read.size();
  return LinesOf(output.substr(start, output.find("\n\n", start) - start));
}

// The numbers of a text, in order.
std::vector<std::string> Numbers(const std::vector<std::string>& lines) {
  std::vector<std::string> numbers;
  for (const std::string& line : lines) {
    for (std::string number : RunsOf(line, IsDigit)) numbers.push_back(std::move(number));
  }
  return numbers;
}

// The Spanish trace but its last line, played on in English and saved at the
// player's death, leads the Spanish edition to the same world: the same
// progress, and the same belongings under their names of each language.
TEST_F(EnglishGameTest, ATraceSavedInEnglishReplaysInSpanishToTheSameWorld) {
  const auto& trace = testing_support::kWinningTrace;
  WriteTrace("PART.TRK", trace, trace.size() - 1);
  const std::string english =
      RunProgram({"--plain", "--lang=en", "PART.TRK"}, "score\ninventory\nquit\nY\n").output;
  const std::string spanish =
      RunProgram({"--plain", "TRAVEL.TRK"}, "porciento\ninventario\nterminar\nn\n").output;

  const std::vector<std::string> progress = Numbers(Answer(english, "score"));
  ASSERT_EQ(progress.size(), 1u) << english;
  EXPECT_EQ(Numbers(Answer(spanish, "porciento")), progress) << spanish;

  const std::vector<std::string> belongings = Answer(english, "inventory");
  const std::vector<std::string> pertenencias = Answer(spanish, "inventario");
  ASSERT_GT(pertenencias.size(), 2u) << spanish;
  ASSERT_EQ(belongings.size(), pertenencias.size()) << english;
  // Each "Name (weight)" under its English name.
  for (size_t i = 0; i < pertenencias.size(); ++i) {
    const std::string& item = pertenencias[i];
    const size_t weight = item.rfind(" (");
    if (weight != std::string::npos && weight > 0 && item.ends_with(")")) {
      EXPECT_EQ(belongings[i],
                std::string(content::english::Name(item.substr(0, weight))) + item.substr(weight));
    }
  }
  EXPECT_EQ(Numbers(belongings), Numbers(pertenencias));
}

}  // namespace
