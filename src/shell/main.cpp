// SPDX-License-Identifier: GPL-2.0-or-later
// Entry point: reads the command line, picks the host, powers the emulated
// PC on over it and runs the game; restores the real terminal on every way
// out and returns the game's exit code.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "console/console_font.h"
#include "console/edition.h"
#include "console/transcript.h"
#include "hosts/forced_display/forced_display_host.h"
#include "hosts/plain/plain_host.h"
#include "hosts/terminal/terminal_host.h"
#include "hosts/window/window_host.h"
#include "shell/host_texts.h"
#include "shell/morvandia.h"
#include "shell/options.h"
#include "shell/program_run.h"
#include "shell/recovery.h"
#include "shell/shell_texts.h"
#include "shell/transcript_target.h"

namespace {

// The plain host, while there is one: it tells when standard output was
// lost before any write to it failed.
hosts::PlainHost* plain_host = nullptr;
bool standard_output_lost = false;

std::unique_ptr<platform::Host> MakeChosenHost(const shell::Options& options) {
  const bool mute = options.mute || std::getenv("SSH_CONNECTION") != nullptr;
  switch (options.host) {
    case shell::HostChoice::Plain: {
      auto host = std::make_unique<hosts::PlainHost>(STDIN_FILENO, stdout, shell::PlainHostTexts());
      plain_host = host.get();
      return host;
    }
    case shell::HostChoice::Window: {
      hosts::WindowOptions window;
      window.mute = mute;
      window.integer_scale = options.integer_scale;
      window.monochrome = options.display == shell::DisplayChoice::Mono;
      window.screenshot_file = options.screenshot_file;
      window.texts = shell::WindowHostTexts();
      return std::make_unique<hosts::WindowHost>(window, console::ConsoleFont());
    }
    case shell::HostChoice::Terminal:
      break;
  }
  hosts::TerminalOptions terminal;
  terminal.mute = mute;
  terminal.dos_palette = options.colors == shell::ColorChoice::Dos;
  terminal.console_font_unicode = console::ConsoleFontUnicode;
  terminal.texts = shell::TerminalHostTexts();
  return std::make_unique<hosts::TerminalHost>(terminal);
}

std::unique_ptr<platform::Host> MakeHost(const shell::Options& options) {
  std::unique_ptr<platform::Host> host = MakeChosenHost(options);
  if (std::optional<platform::DisplayFacts> display = shell::ChosenDisplay(options.display)) {
    return std::make_unique<hosts::ForcedDisplayHost>(std::move(host), *display);
  }
  return host;
}

// Says on standard error what went wrong, after the program's name.
void Complain(const std::string& problem) { std::fprintf(stderr, "morvandia: %s\n", problem.c_str()); }

// Closes a file the program wrote; false when a write to it or the close
// failed.
bool CloseWritten(std::FILE* file) {
  const bool written = std::ferror(file) == 0;
  return std::fclose(file) == 0 && written;
}

// Standard output carries the usage and the plain host's text; when a write
// to it failed, the program ends as when its transcript could not be
// written: a message and exit code 2.
int ReportStandardOutputFailure() {
  Complain(shell::Utf8Text(shell::ShellText::StandardOutputUnwritten));
  return 2;
}

int ExitCodeOnceFlushed(int exit_code) {
  const bool written = std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && !standard_output_lost;
  return written ? exit_code : ReportStandardOutputFailure();
}

int Run(const shell::Options& options) {
  if (shell::TranscriptIsTheTrace(options)) {
    Complain(
        platform::FillIn(shell::Utf8Text(shell::ShellText::TranscriptIsTheTrace), {options.transcript_file}));
    return 2;
  }
  std::string recovery_problem;
  std::unique_ptr<command::RecoveryTrace> recovery =
      shell::OpenRecovery(options.continue_game, recovery_problem);
  if (options.continue_game && !recovery) {
    Complain(recovery_problem);
    return 2;
  }
  // Closed by hand at the end, where a failed close must be told; on every
  // earlier way out by itself.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> transcript_file(nullptr, std::fclose);
  std::optional<posix::FileId> transcript;
  if (!options.transcript_file.empty()) {
    transcript_file.reset(std::fopen(options.transcript_file.c_str(), "w"));
    if (!transcript_file) {
      const std::string why = std::strerror(errno);
      Complain(platform::FillIn(shell::Utf8Text(shell::ShellText::TranscriptUnopened),
                                {options.transcript_file, why}));
      return 2;
    }
    transcript = posix::IdOfOpenFile(fileno(transcript_file.get()));
  }
  std::unique_ptr<platform::Host> host;
  try {
    host = MakeHost(options);
  } catch (const std::runtime_error& failure) {
    Complain(failure.what());
    return 2;
  }
  std::vector<console::WindowObserver*> observers;
  std::unique_ptr<console::Transcript> file_output;
  if (transcript_file) {
    file_output = std::make_unique<console::Transcript>(transcript_file.get(), true);
    observers.push_back(file_output.get());
  }
  std::vector<console::ScreenObserver*> screen_observers;
  std::unique_ptr<shell::TextOutput> plain_output;
  if (options.host == shell::HostChoice::Plain) {
    plain_output = std::make_unique<shell::TextOutput>(stdout, !isatty(STDIN_FILENO));
    observers.push_back(&plain_output->lines);
    screen_observers.push_back(&plain_output->screens);
  }
  const shell::ProgramEnd end =
      shell::RunProgram(*host, options.game, observers, screen_observers, transcript, recovery.get());
  standard_output_lost = plain_host && plain_host->OutputLost();
  host.reset();
  plain_host = nullptr;
  const bool transcript_kept = !transcript_file || CloseWritten(transcript_file.release());
  // An unexpected exception ends the program as an uncaught one does, once
  // the host has put the real terminal back, so that its report can be read.
  if (end.failure) std::rethrow_exception(end.failure);
  if (!end.exit.message.empty()) std::fprintf(stderr, "%s\n", end.exit.message.c_str());
  const std::string notice =
      shell::RecoveryNotice(recovery.get(), recovery_problem, shell::ContinueCommandLine(options.language));
  if (!notice.empty()) std::fprintf(stderr, "%s\n", notice.c_str());
  if (!transcript_kept) {
    Complain(
        platform::FillIn(shell::Utf8Text(shell::ShellText::TranscriptUnwritten), {options.transcript_file}));
    return 2;
  }
  return end.exit.exit_code;
}

}  // namespace

int main(int argc, char** argv) {
  // A reader of standard output that has gone (`| head`) makes a write fail,
  // as a full disk does, instead of killing the program with the game and
  // its recovery trace's lock unsaid.
  std::signal(SIGPIPE, SIG_IGN);
  shell::Options options = shell::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  console::ChooseEdition(options.language);
  if (!options.error.empty()) {
    std::fprintf(stderr, "morvandia: %s\n\n%s", options.error.c_str(),
                 shell::UsageText(options.language).c_str());
    return 2;
  }
  if (options.show_help) {
    std::fputs(shell::UsageText(options.language).c_str(), stdout);
    return ExitCodeOnceFlushed(0);
  }
  if (options.show_version) {
    std::fputs(shell::VersionText(options.language).c_str(), stdout);
    return ExitCodeOnceFlushed(0);
  }
  if (options.host != shell::HostChoice::Plain) return Run(options);
  // A closed standard output would be taken by the next file opened, the
  // transcript's.
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) return ReportStandardOutputFailure();
  return ExitCodeOnceFlushed(Run(options));
}
