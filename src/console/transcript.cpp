// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/transcript.h"

#include <string_view>

#include "console/screen_window.h"
#include "platform/cp437.h"
#include "posix/flushed_output.h"

namespace console {

namespace {

// A piece of the text, in code page 437, and the line's end after it when
// the line ends there.
void Put(std::FILE* out, std::string_view cp437, bool ends_line) {
  posix::WriteFlushed(out, platform::Utf8FromCp437(cp437) + (ends_line ? "\n" : ""));
}

}  // namespace

void Transcript::LineWritten(const std::string& cp437) { Put(out_, cp437, true); }

void Transcript::ReadStarted() { Put(out_, kPrompt, false); }

void Transcript::ReadFinished(const std::string& cp437) {
  if (echo_input_) Put(out_, cp437, true);
}

}  // namespace console
