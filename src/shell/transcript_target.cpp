// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/transcript_target.h"

#include <filesystem>
#include <system_error>

#include "command/trace_file.h"
#include "posix/file_identity.h"

namespace shell {

bool TranscriptIsTheTrace(const Options& options) {
  if (options.transcript_file.empty() || options.game.trace_file.empty()) return false;
  const std::string trace = command::TracePath(options.game.trace_file);
  const std::optional<posix::FileId> trace_id = posix::IdOfPath(trace);
  const std::optional<posix::FileId> transcript_id = posix::IdOfPath(options.transcript_file);
  if (trace_id && transcript_id) return trace_id == transcript_id;
  // A path that cannot be resolved (a folder that cannot be read) names no
  // file that could be the other.
  std::error_code trace_error, transcript_error;
  const std::filesystem::path trace_path = std::filesystem::weakly_canonical(trace, trace_error);
  const std::filesystem::path transcript_path =
      std::filesystem::weakly_canonical(options.transcript_file, transcript_error);
  return !trace_error && !transcript_error && trace_path == transcript_path;
}

}  // namespace shell
