// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/transcript_target.h"

#include <filesystem>
#include <system_error>

#include "command/trace_file.h"
#include "platform/file_identity.h"

namespace shell {

bool TranscriptIsTheTrace(const Options& options) {
  if (options.transcript_file.empty() || options.game.trace_file.empty()) return false;
  const std::string trace = command::TracePath(options.game.trace_file);
  const std::optional<platform::FileId> trace_id = platform::IdOfPath(trace);
  const std::optional<platform::FileId> transcript_id = platform::IdOfPath(options.transcript_file);
  if (trace_id && transcript_id) return trace_id == transcript_id;
  std::error_code ignored;
  return std::filesystem::weakly_canonical(trace, ignored) ==
         std::filesystem::weakly_canonical(options.transcript_file, ignored);
}

}  // namespace shell
