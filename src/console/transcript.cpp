// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/transcript.h"

#include "console/screen_window.h"
#include "platform/cp437.h"

namespace console {

namespace {

// Each piece is flushed at once, so that a reader sees it as it is shown.
void Put(std::FILE* out, const std::string& utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), out);
  std::fflush(out);
}

}  // namespace

void Transcript::LineWritten(const std::string& cp437) {
  Put(out_, platform::Utf8FromCp437(cp437) + "\n");
}

void Transcript::ReadStarted() { Put(out_, platform::Utf8FromCp437(kPrompt)); }

void Transcript::ReadFinished(const std::string& cp437) {
  if (echo_input_) Put(out_, platform::Utf8FromCp437(cp437) + "\n");
}

}  // namespace console
