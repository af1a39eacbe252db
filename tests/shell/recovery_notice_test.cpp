// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/recovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "edition_chosen.h"
#include "full_disk.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

using testing_support::FullDisk;

// The end notice after the write of a game's last history failed, saying
// what going on with the copy that waits leaves out.
TEST(RecoveryNoticeTest, AfterAFailedWriteSaysWhatContinuingResumes) {
  struct Case {
    const char* what;
    Lines kept;    // what a first write kept; or, claimed, what waited
    bool claimed;  // the game went on with a claimed trace
    Lines failed;  // the history whose write failed
    int revision;  // of that history: 1 when commands were taken back
    const char* how_to_continue;
    std::string notice;  // empty: the one that names this run's trace
    console::Language edition = console::Language::Spanish;
  };
  // The opening shared by the Spanish notices that offer to go on; each row adds what is left out
  // and then how_to_continue.
  const std::string failed = "morvandia: no se pudo guardar el final de la partida. Para seguirla ";
  // The number is the failed history less what was kept: 4 commands against 1 leaves "sus 3
  // últimas órdenes", and 2 against 1 gives the singular, without a number. No number is given
  // when a command was taken back or when the trace was claimed, although the claimed row also has
  // one command more; the notice then speaks of the game as last saved. With nothing kept there is
  // nothing to go on with, and the notice names the path.
  const Case cases[] = {
      {"three commands not kept",
       {"abrir puerta"},
       false,
       {"abrir puerta", "atravesar puerta", "porciento", "mirar"},
       0,
       "morvandia --continue",
       failed + "sin sus 3 últimas órdenes: morvandia --continue"},
      {"one, in the page",
       {"abrir puerta"},
       false,
       {"abrir puerta", "atravesar puerta"},
       0,
       "pulse «Continuar partida»",
       failed + "sin su última orden: pulse «Continuar partida»"},
      {"one taken back",
       {"abrir puerta", "atravesar puerta"},
       false,
       {"abrir puerta"},
       1,
       "morvandia --continue",
       failed + "como se guardó por última vez: morvandia --continue"},
      {"a game gone on with",
       {"abrir puerta"},
       true,
       {"abrir puerta", "atravesar puerta"},
       0,
       "morvandia --continue",
       failed + "como se guardó por última vez: morvandia --continue"},
      {"nothing kept", {}, false, {"abrir puerta"}, 0, "morvandia --continue", ""},
      {"three not kept, in English",
       {"open door"},
       false,
       {"open door", "enter door", "score", "look"},
       0,
       "morvandia --lang=en --continue",
       "morvandia: could not keep the end of the game. To go on with it without its last 3 commands: "
       "morvandia --lang=en --continue",
       console::Language::English},
  };
  for (const Case& c : cases) {
    // RecoveryNotice is not passed a language, so the edition in force decides its wording.
    const testing_support::EditionChosen edition(c.edition);
    // Each row has a folder of its own, so that no trace from an earlier row can be found or
    // claimed.
    const testing_support::TemporaryFolder root("recovery-notice");
    const std::string folder = (root / "morvandia").string();
    if (c.claimed) {
      fs::create_directories(folder);
      // The trace has to be in the folder before ClaimLastEnded looks for one. Binary mode writes
      // the \r\n as it stands.
      std::ofstream(folder + "/partida-1-1.trk", std::ios::binary) << "abrir puerta\r\n";
    }
    std::string error;
    auto recovery = command::RecoveryTrace::Open(folder, error);
    ASSERT_NE(recovery, nullptr) << error;
    if (c.claimed) {
      ASSERT_TRUE(recovery->ClaimLastEnded());
    } else {
      recovery->Keep(command::LinesOf(c.kept, 0));
    }
    {
      // Lasts for this block alone: the first Keep above has already been written, and the one
      // inside is the write that fails.
      const FullDisk full;
      recovery->Keep(command::LinesOf(c.failed, static_cast<uint64_t>(c.revision)));
    }
    // Without a failed write the notice below would be checked in the wrong state, so the test
    // stops here.
    ASSERT_TRUE(recovery->WriteFailed()) << c.what;
    // The path belongs to this run and cannot stand in the table, so an empty notice there means
    // that the text is built here.
    const std::string notice =
        c.notice.empty() ? "morvandia: no se pudo guardar la partida para continuarla en " + recovery->Path()
                         : c.notice;
    EXPECT_EQ(shell::RecoveryNotice(recovery.get(), "", c.how_to_continue), notice) << c.what;
  }
}

}  // namespace
