// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/options.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/cp437.h"
#include "platform/text_table.h"
#include "shell/command_line_texts.h"

namespace shell {
namespace {

// Turns the command line into an Options value and supplies the texts and display facts that go
// with its choices. ParseOptions makes one pass over the arguments, keeping the first fault and
// collecting whatever is not an option as a parameter. Checks that involve several options wait
// until the pass is over, and only then is the fault worded, since a later argument may still set
// the language. On a fault the result carries the error and leaves the game's parameters empty.
constexpr std::array<std::pair<const char*, DisplayChoice>, 4> kDisplays = {{
    {"vga", DisplayChoice::Vga},
    {"ega", DisplayChoice::Ega},
    {"cga", DisplayChoice::Cga},
    {"mono", DisplayChoice::Mono},
}};

std::optional<DisplayChoice> DisplayNamed(const std::string& name) {
  for (const auto& [display_name, choice] : kDisplays) {
    if (name == display_name) return choice;
  }
  return std::nullopt;
}

// The first thing on the command line that was not understood, said once
// the whole line is read and so the language is known.
struct Fault {
  // Empty while nothing has gone wrong; ParseOptions tests this and not `typed`, which may be
  // empty for a real fault.
  std::optional<CommandLineText> text;
  std::string typed;
  // About the language itself, so said in both: Spanish first, the
  // edition's own, then English.
  bool bilingual = false;
};

// Dereferences the fault's text, so it may be called only once a fault is recorded.
std::string Said(const Fault& fault, console::Language language) {
  auto said_in = [&](console::Language in) {
    return platform::FillIn(CommandLineTextIn(in, *fault.text), {fault.typed});
  };
  if (fault.bilingual) {
    // The caller puts the program's name before the first line only, so the second brings its own.
    return said_in(console::Language::Spanish) + "\nmorvandia: " + said_in(console::Language::English);
  }
  return said_in(language);
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  std::vector<std::string> parameters;
  bool options_ended = false;
  Fault fault;
  // Only the first fault is said; the rest of the line is still read, for
  // the language to say it in.
  auto fail = [&](CommandLineText text, const std::string& typed = {}, bool bilingual = false) {
    // Later faults, those found after the loop included, leave the first in place.
    if (!fault.text) fault = {text, typed, bilingual};
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An option with a value: "--name VALUE" or "--name=VALUE".
    auto takes_value = [&](const std::string& name) {
      // Matches the bare name or the name followed by "="; "--language" is therefore no match for
      // "--lang" and ends up as an unknown option.
      return argument == name || argument.rfind(name + "=", 0) == 0;
    };
    auto value = [&]() -> std::string {
      // Cuts at the first "=", so "--transcript=a=b" gives "a=b" and "--lang=" gives an empty
      // value.
      if (argument.find('=') != std::string::npos) return argument.substr(argument.find('=') + 1);
      // Moves the loop's own index past the value, so that it is not read again as an argument;
      // hence each branch calls this just once. With nothing left the value is empty, which the
      // branches refuse.
      return i + 1 < arguments.size() ? arguments[++i] : std::string();
    };
    // A single dash makes no option: "-x" lands among the parameters.
    if (options_ended || argument.rfind("--", 0) != 0) {
      parameters.push_back(argument);
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument == "--plain") {
      options.host = HostChoice::Plain;
    } else if (argument == "--window") {
      options.host = HostChoice::Window;
    } else if (argument == "--mute") {
      options.mute = true;
    } else if (argument == "--integer-scale") {
      options.integer_scale = true;
    } else if (takes_value("--lang")) {
      const std::string name = value();
      if (name == "es" || name == "en") {
        options.language = name == "es" ? console::Language::Spanish : console::Language::English;
      } else if (name.empty()) {
        fail(CommandLineText::LangMissing, name, true);
      } else {
        fail(CommandLineText::LangValue, name, true);
      }
    } else if (takes_value("--display")) {
      const std::string name = value();
      if (const std::optional<DisplayChoice> display = DisplayNamed(name)) {
        options.display = *display;
      } else {
        fail(CommandLineText::DisplayValue, name);
      }
    } else if (takes_value("--colors")) {
      const std::string name = value();
      if (name == "dos" || name == "ansi") {
        options.colors = name == "dos" ? ColorChoice::Dos : ColorChoice::Ansi;
      } else {
        fail(CommandLineText::ColorsValue, name);
      }
    } else if (takes_value("--screenshot")) {
      options.screenshot_file = value();
      if (options.screenshot_file.empty()) fail(CommandLineText::ScreenshotFile);
    } else if (takes_value("--transcript")) {
      options.transcript_file = value();
      if (options.transcript_file.empty()) fail(CommandLineText::TranscriptFile);
    } else if (argument == "--continue") {
      options.continue_game = true;
    } else if (argument == "--help") {
      options.show_help = true;
    } else if (argument == "--version") {
      options.show_version = true;
    } else {
      fail(CommandLineText::UnknownOption, argument);
    }
  }
  // Needs the whole line read, since --window may come after the options that depend on it.
  if (options.host != HostChoice::Window && (options.integer_scale || !options.screenshot_file.empty())) {
    fail(CommandLineText::WindowOnly);
  }
  if (options.continue_game && !parameters.empty()) fail(CommandLineText::ContinueAlone);
  if (fault.text) {
    options.error = Said(fault, options.language);
    return options;
  }
  // Parameters past the second are ignored, as they always were.
  if (!parameters.empty()) options.game.trace_file = platform::Cp437FromUtf8(parameters[0]);
  if (parameters.size() > 1) options.game.switches = platform::Cp437FromUtf8(parameters[1]);
  return options;
}

std::optional<platform::DisplayFacts> ChosenDisplay(DisplayChoice choice) {
  platform::DisplayFacts facts;
  // Vga and Ega keep the facts as DisplayFacts sets them by default; Cga and Mono change only what
  // differs.
  switch (choice) {
    case DisplayChoice::Host:
      return std::nullopt;
    case DisplayChoice::Vga:
    case DisplayChoice::Ega:
      break;
    case DisplayChoice::Cga:
      facts.ega_class = false;
      break;
    case DisplayChoice::Mono:
      facts.ega_class = false;
      facts.color = false;
      facts.video_mode = 7;
      break;
  }
  return facts;
}

std::string UsageText(console::Language language) {
  return std::string(CommandLineTextIn(language, CommandLineText::Usage));
}

std::string VersionText(console::Language language) {
  // The literals join at compile time, so MORVANDIA_VERSION has to be a string literal.
  return "morvandia " MORVANDIA_VERSION "\n" +
         std::string(CommandLineTextIn(language, CommandLineText::Version));
}

std::string ContinueCommandLine(console::Language language) {
  return std::string(CommandLineTextIn(language, CommandLineText::ContinueCommand));
}

}  // namespace shell
