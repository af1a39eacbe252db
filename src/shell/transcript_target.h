// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "shell/options.h"

namespace shell {

// Whether --transcript names the file of the trace the command line
// replays (the same file by any name or link, or the same path once
// resolved, when either is not there yet): writing the transcript would
// destroy that trace before it is read.
bool TranscriptIsTheTrace(const Options& options);

}  // namespace shell
