// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/edition.h"
#include "platform/text_screen.h"
#include "shell/morvandia.h"

namespace shell {

enum class HostChoice { Terminal, Plain, Window };

// The display adapter the game is told it has; by default, the one the host
// can show.
enum class DisplayChoice { Host, Vga, Ega, Cga, Mono };

// How the terminal host draws the 16 colours where the terminal has 256:
// as the palette entries nearest the PC's, or as the terminal's own 16.
enum class ColorChoice { Dos, Ansi };

// The command line: the game's own two parameters (a trace file and "/I"),
// and options of our own, which all start with "--". A lone "--" ends the
// options, so that a trace whose name starts with "--" can be named.
struct Options {
  GameParameters game;
  HostChoice host = HostChoice::Terminal;
  DisplayChoice display = DisplayChoice::Host;
  ColorChoice colors = ColorChoice::Dos;
  console::Language language = console::Language::Spanish;
  bool mute = false;
  bool continue_game = false;   // goes on with the last game that ended unsaved
  bool integer_scale = false;   // the window host's picture in whole-pixel steps
  std::string screenshot_file;  // not empty: the window host's screen as a PNG there
  std::string transcript_file;  // not empty: the window's transcript goes there too
  bool show_help = false;
  bool show_version = false;
  // Not empty: the command line was not understood. Said in the language
  // chosen, even by a --lang after the fault; a --lang whose value is not
  // understood is said in both.
  std::string error;
};

Options ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText(console::Language language);
// What --version prints, as GNU programs do: the version, the copyright and
// the licence.
std::string VersionText(console::Language language);
// The command line that goes on with a game that ended unsaved, in the
// edition of `language`.
std::string ContinueCommandLine(console::Language language);

// The display facts a --display choice stands for; nothing for the host's own.
// "mono" is a monochrome adapter, which shows the plain window.
std::optional<platform::DisplayFacts> ChosenDisplay(DisplayChoice choice);

}  // namespace shell
