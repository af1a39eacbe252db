// SPDX-License-Identifier: GPL-2.0-or-later
// Entry point of the page: runs the program on the browser host each time
// the page starts it (a key on the start screen, a trace opened from the
// page), with the page's transcript as its text output, and tells the page
// when a run ended.
#include <emscripten/emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command/trace_file.h"
#include "console/console_font.h"
#include "console/edition.h"
#include "console/help_texts.h"
#include "console/screen_window.h"
#include "hosts/browser/browser_host.h"
#include "hosts/browser/page_bridge.h"
#include "hosts/browser/page_locks.h"
#include "shell/options.h"
#include "shell/page_lines.h"
#include "shell/program_run.h"
#include "shell/recovery.h"
#include "shell/shell_texts.h"

namespace {

std::string StartArgument(int index) {
  std::vector<char> text(1024);
  const int length = morvandia_page_start_argument(index, text.data(), static_cast<int>(text.size()));
  return std::string(text.data(), static_cast<size_t>(std::max(length, 0)));
}

// The page's start arguments after the trace and its switch, up to the
// first empty one, are options of the command line's: "--continue" when
// its "Continuar partida" started the run, "--lang=en" for the English
// edition.
shell::Options PageOptions() {
  std::vector<std::string> options;
  for (int index = 2; !StartArgument(index).empty(); ++index) options.push_back(StartArgument(index));
  return shell::ParseOptions(options);
}

// What the run reported, for the page to say.
std::string Report(const shell::ProgramEnd& end) {
  if (end.failure) {
    try {
      std::rethrow_exception(end.failure);
    } catch (const std::exception& failure) {
      return std::string("morvandia: ") + failure.what();
    } catch (...) {
      return "morvandia: " + shell::Utf8Text(shell::ShellText::UnexpectedError);
    }
  }
  return end.exit.message;
}

}  // namespace

// What "Descargar rastro" found.
enum class DownloadResult : int { NothingToSave = 0, Written = 1, Failed = 2 };

// The trace of the game in progress, written as the game's SALVAR writes it
// to `path` (UTF-8).
extern "C" EMSCRIPTEN_KEEPALIVE int morvandia_save_trace(const char* path) {
  if (!console::Window || !console::Window->History() || console::Window->History()->Count() == 0) {
    return static_cast<int>(DownloadResult::NothingToSave);
  }
  return static_cast<int>(command::SaveLines(path, *console::Window->History()) ? DownloadResult::Written
                                                                                : DownloadResult::Failed);
}

int main() {
  // What the program keeps of its own (its state folder) lives in the
  // page's stored folder, the current one, with the traces.
  std::vector<char> folder(4096);
  if (getcwd(folder.data(), folder.size())) {
    setenv("XDG_STATE_HOME", (std::string(folder.data()) + "/.estado").c_str(), 1);
  }
  // Emscripten's file system starts with a mask that leaves new files
  // unreadable; a system's usual one instead.
  umask(022);
  // The page's transcript gets the page's own lines, and "Consejos" speaks
  // of the page's buttons.
  shell::PageLines output(stdout);
  // A game another tab is running is that tab's: the browser's locks tell.
  hosts::PageLocks locks;
  console::ChooseAdvice(console::AdviceFor::Page);
  for (;;) {
    morvandia_page_wait_for_start();
    shell::GameParameters parameters;
    parameters.trace_file = StartArgument(0);
    parameters.switches = StartArgument(1);
    const shell::Options options = PageOptions();
    if (!options.error.empty()) {
      morvandia_page_program_ended(("morvandia: " + options.error).c_str());
      continue;
    }
    console::ChooseEdition(options.language);
    // Each game keeps its recovery trace in the stored folder too; the
    // page's "Continuar partida" goes on with the one that ended last, as
    // --continue does.
    const bool resume = options.continue_game;
    std::string recovery_problem;
    std::unique_ptr<command::RecoveryTrace> recovery = shell::OpenRecovery(resume, recovery_problem, locks);
    if (resume && !recovery) {
      morvandia_page_program_ended(("morvandia: " + recovery_problem).c_str());
      continue;
    }
    shell::ProgramEnd end;
    {
      hosts::BrowserHost host(console::ConsoleFont());
      end = shell::RunProgram(host, parameters, {&output}, {&output}, std::nullopt, recovery.get());
    }
    std::string report = Report(end);
    const std::string notice = shell::RecoveryNotice(recovery.get(), recovery_problem,
                                                     shell::Utf8Text(shell::ShellText::PageContinue));
    if (!notice.empty()) report += (report.empty() ? "" : "\n") + notice;
    recovery.reset();
    std::fflush(stdout);
    morvandia_page_program_ended(report.c_str());
  }
}
