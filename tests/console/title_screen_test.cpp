// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/title_screen.h"

#include <gtest/gtest.h>

#include "console/main_menu.h"
#include "console/title_texts.h"
#include "edition_chosen.h"
#include "headless_machine.h"
#include "screen_recorder.h"

namespace console {
namespace {

using platform::Cp437FromUtf8;

using TitleScreenTest = testing_support::HeadlessMachine;

// Looks at the screen only once TitleScreen has returned. Of the nine lines it shows, the last two
// must remain, and the earlier ones must have been cleared from every other row.
TEST_F(TitleScreenTest, EndsWithTheTitleOnRowEightAndTheSubtitleOnRowNine) {
  TitleScreen();

  const std::string blank_row(80, ' ');
  for (int row = 1; row <= 25; ++row) {
    if (row == 8 || row == 9) continue;
    EXPECT_EQ(RowText(row), blank_row) << "row " << row;
  }
  // The title's 26 cells between 26 and 28 blanks fill the 80 columns; the subtitle's 24 stand
  // between 27 and 29.
  EXPECT_EQ(RowText(8),
            std::string(26, ' ') + std::string(kSpanishTitleLines.game_title) + std::string(28, ' '));
  // The trip through code page 437 and back gives the text as the screen's character set holds it,
  // which is how RowText returns it.
  EXPECT_EQ(RowText(9), std::string(27, ' ') +
                            platform::Utf8FromCp437(Cp437FromUtf8(kSpanishTitleLines.subtitle)) +
                            std::string(29, ' '));
  // Columns count from 1, so after 26 blanks the title starts at column 27 and ends at 52. The
  // subtitle starts one column later and ends at 51.
  for (int column = 27; column < 27 + 26; ++column) EXPECT_EQ(CellAt(column, 8).attr, 0x0F);
  for (int column = 28; column < 28 + 24; ++column) EXPECT_EQ(CellAt(column, 9).attr, 0x04);
  EXPECT_EQ(platform::Screen().cursor_shape, platform::CursorShape::Hidden);
}

TEST_F(TitleScreenTest, TellsEachLineOnceInTheOrderShown) {
  // The recorder must exist before the title starts. Seven of the nine lines are gone from the
  // screen at the end, so only an observer can show that they appeared, and in which order.
  testing_support::ScreenRecorder recorder;
  TitleScreen();
  const std::vector<std::string> expected = {Cp437FromUtf8(kSpanishTitleLines.epigraph_first_line),
                                             Cp437FromUtf8(kSpanishTitleLines.epigraph_second_line),
                                             Cp437FromUtf8(kSpanishTitleLines.epigraph_attribution),
                                             Cp437FromUtf8(kSpanishTitleLines.presenter),
                                             Cp437FromUtf8(kSpanishTitleLines.conjunction),
                                             Cp437FromUtf8(kSpanishTitleLines.co_presenter),
                                             Cp437FromUtf8(kSpanishTitleLines.presentation),
                                             Cp437FromUtf8(kSpanishTitleLines.game_title),
                                             Cp437FromUtf8(kSpanishTitleLines.subtitle)};
  EXPECT_EQ(recorder.lines, expected);
}

TEST_F(TitleScreenTest, InEnglishTheEnglishLinesTakeThePlacesOfTheSpanishOnes) {
  // Chosen before TitleScreen runs, so that every line, from the epigraph on, is taken from the
  // English set.
  const testing_support::EditionChosen english(console::Language::English);
  testing_support::ScreenRecorder recorder;
  TitleScreen();
  EXPECT_EQ(RowText(8),
            std::string(26, ' ') + std::string(kEnglishTitleLines.game_title) + std::string(28, ' '));
  // The margins are those of the Spanish subtitle: the English one has the same 24 cells and needs
  // no other place.
  EXPECT_EQ(RowText(9),
            std::string(27, ' ') + std::string(kEnglishTitleLines.subtitle) + std::string(29, ' '));
  const std::vector<std::string> expected = {Cp437FromUtf8(kEnglishTitleLines.epigraph_first_line),
                                             Cp437FromUtf8(kEnglishTitleLines.epigraph_second_line),
                                             Cp437FromUtf8(kEnglishTitleLines.epigraph_attribution),
                                             Cp437FromUtf8(kEnglishTitleLines.presenter),
                                             Cp437FromUtf8(kEnglishTitleLines.conjunction),
                                             Cp437FromUtf8(kEnglishTitleLines.co_presenter),
                                             Cp437FromUtf8(kEnglishTitleLines.presentation),
                                             Cp437FromUtf8(kEnglishTitleLines.game_title),
                                             Cp437FromUtf8(kEnglishTitleLines.subtitle)};
  EXPECT_EQ(recorder.lines, expected);
}

TEST_F(TitleScreenTest, AnEnterTypedDuringTheTitleChoosesTheFirstEntry) {
  // Pressed while the title plays, so the key is seen waiting all along.
  host.report_waiting_keys = true;
  // Queued before the title and not pressed again, so the menu gets it only if the title leaves
  // waiting keys unread.
  host.TypeKeys("\r");
  PrepareMenu();
  TitleScreen();
  // Made after the title, so that it records the menu alone.
  testing_support::ScreenRecorder recorder;
  EXPECT_EQ(Menu(32, 12), MenuStart);
  // The menu was shown once: the waiting Enter chose the entry at its first showing, without a
  // redraw.
  EXPECT_EQ(recorder.menus.size(), 1u);
}

}  // namespace
}  // namespace console
