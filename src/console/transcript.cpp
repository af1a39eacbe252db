// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/transcript.h"

#include "console/screen_window.h"
#include "platform/cp437.h"
#include "platform/flushed_output.h"

namespace console {

Transcript::Transcript(std::FILE* out, bool echo_input)
    : Transcript(
          [out](std::string_view cp437, bool ends_line) {
            platform::WriteFlushed(out, platform::Utf8FromCp437(cp437) + (ends_line ? "\n" : ""));
          },
          echo_input) {}

void Transcript::LineWritten(const std::string& cp437) { sink_(cp437, true); }

void Transcript::ReadStarted() { sink_(kPrompt, false); }

void Transcript::ReadFinished(const std::string& cp437) {
  if (echo_input_) sink_(cp437, true);
}

}  // namespace console
