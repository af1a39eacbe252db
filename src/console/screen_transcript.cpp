// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/screen_transcript.h"

#include "console/blank_trim.h"
#include "console/console_texts.h"
#include "platform/cp437.h"
#include "platform/text_table.h"
#include "posix/flushed_output.h"

namespace console {

// Writes what the title, the menu and the help pages show to out_ as UTF-8, with one flushed write
// for each event. Texts handed over by the tellers are in code page 437 and are converted here.
void ScreenTranscript::LineShown(const std::string& cp437) {
  posix::WriteFlushed(out_, platform::Utf8FromCp437(TrimBlanks(cp437)) + "\n");
}

void ScreenTranscript::MenuShown(const std::vector<std::string>& entries, MenuChoice selected) {
  std::string text = "\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    // The index counts from 0 and EntryNumber from 1.
    text += (static_cast<int>(i) + 1 == EntryNumber(selected) ? "► " : "  ");
    text += platform::Utf8FromCp437(entries[i]) + "\n";
  }
  posix::WriteFlushed(out_, text);
}

void ScreenTranscript::PageShown(const ShownPage& page) {
  const int last_line = page.first_line + static_cast<int>(page.lines.size()) - 1;
  std::string text = platform::FillIn(Utf8Text(ConsoleText::LinesInView),
                                      {std::to_string(page.first_line), std::to_string(last_line),
                                       std::to_string(page.line_count)}) +
                     "\n";
  for (const std::string& line : page.lines) text += platform::Utf8FromCp437(line) + "\n";
  posix::WriteFlushed(out_, text);
}

}  // namespace console
