#include "console/transcript.h"

#include "console/screen_window.h"
#include "platform/cp437.h"

namespace console {

namespace {

void Put(std::FILE* out, const std::string& utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), out);
}

}  // namespace

void Transcript::LineWritten(const std::string& cp437) {
  Put(out_, platform::Utf8FromCp437(cp437) + "\n");
  std::fflush(out_);
}

void Transcript::ReadStarted() {
  Put(out_, platform::Utf8FromCp437(kPrompt));
  std::fflush(out_);
}

void Transcript::ReadFinished(const std::string& cp437) {
  if (!echo_input_) return;
  Put(out_, platform::Utf8FromCp437(cp437) + "\n");
  std::fflush(out_);
}

}  // namespace console
