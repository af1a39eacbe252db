// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/transcript_target.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Names that cannot be resolved name no file that could be the other: two
// different names too long for the system were once taken for one file,
// and the program refused to start with the wrong reason.
TEST(TranscriptTargetTest, NamesThatCannotBeResolvedAreNeverTheSameFile) {
  struct Case {
    const char* what;
    std::string trace;
    std::string transcript;
    bool same;
  };
  const std::string too_long(5000, 'x');
  const Case cases[] = {
      {"one path, not there yet", "/tmp/no-such-folder/a.trk", "/tmp/no-such-folder/./a.trk", true},
      {"two paths, not there yet", "/tmp/no-such-folder/a.trk", "/tmp/no-such-folder/b.trk", false},
      {"two names too long", "/tmp/" + too_long + "/a.trk", "/tmp/" + too_long + "/b.trk", false},
  };
  for (const Case& c : cases) {
    shell::Options options;
    options.game.trace_file = c.trace;
    options.transcript_file = c.transcript;
    EXPECT_EQ(shell::TranscriptIsTheTrace(options), c.same) << c.what;
  }
}

}  // namespace
