#pragma once

#include <string>
#include <vector>

#include "shell/morvandia.h"

namespace shell {

enum class HostChoice { Terminal, Plain };

// The command line: the original two parameters (a trace file and "/I"),
// and options of our own, which all start with "--". A lone "--" ends the
// options, so that a trace whose name starts with "--" can be named.
struct Options {
  GameParameters game;
  HostChoice host = HostChoice::Terminal;
  bool mute = false;
  std::string transcript_file;  // not empty: the window's transcript goes there too
  bool show_help = false;
  bool show_version = false;
  std::string error;  // not empty: the command line was not understood
};

Options ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace shell
