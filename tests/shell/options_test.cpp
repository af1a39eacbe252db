#include "shell/options.h"

#include <gtest/gtest.h>

namespace {

using shell::HostChoice;
using shell::ParseOptions;

TEST(OptionsTest, TheOriginalParametersKeepTheirMeaningAmongOurOptions) {
  struct Case {
    std::vector<std::string> arguments;
    std::string trace, switches, transcript;
    HostChoice host;
  };
  const Case cases[] = {
      {{}, "", "", "", HostChoice::Terminal},
      {{"PARTIDA.TRK"}, "PARTIDA.TRK", "", "", HostChoice::Terminal},
      {{"--plain", "A.TRK", "/i", "sobra"}, "A.TRK", "/i", "", HostChoice::Plain},
      {{"A.TRK", "--transcript", "t.txt", "/I"}, "A.TRK", "/I", "t.txt", HostChoice::Terminal},
      {{"--transcript=t.txt", "--", "--raro.trk"}, "--raro.trk", "", "t.txt", HostChoice::Terminal},
      {{"mañana.trk"}, "ma\xA4" "ana.trk", "", "", HostChoice::Terminal},
  };
  for (const Case& c : cases) {
    shell::Options options = ParseOptions(c.arguments);
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.game.trace_file, c.trace);
    EXPECT_EQ(options.game.switches, c.switches);
    EXPECT_EQ(options.transcript_file, c.transcript);
    EXPECT_EQ(options.host, c.host);
  }
}

TEST(OptionsTest, UnknownOrIncompleteOptionsAreErrors) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--nada"}, {"--transcript"}, {"--transcript="}}) {
    EXPECT_NE(ParseOptions(arguments).error, "") << arguments[0];
  }
  EXPECT_TRUE(ParseOptions({"--mute"}).mute);
  EXPECT_TRUE(ParseOptions({"--help"}).show_help);
  EXPECT_TRUE(ParseOptions({"--version"}).show_version);
}

}  // namespace
