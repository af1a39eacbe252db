// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/text_pager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "awaited_text.h"
#include "console/help_texts.h"
#include "console/help_texts_english.h"
#include "console/screen_transcript.h"
#include "edition_chosen.h"
#include "headless_machine.h"
#include "screen_recorder.h"

namespace console {
namespace {

using platform::Key;

// Runs the pager on a headless machine and checks the rows left on the screen, the pages told to
// screen observers and the views told to the host at each wait. Each test queues its keys, Esc
// last, before it shows a text, since the pager reads keys until Esc and only then returns. Rows 2
// to 24 hold 23 lines, so the last page of a text of n lines starts at line n - 22: 200 for 222
// lines, 10 for 32. The help texts add a heading on row 1 and a key legend on row 25, while a bare
// TextPager call draws no legend.
const Key kHome = platform::ExtendedKey(platform::kScanHome);
const Key kUp = platform::ExtendedKey(platform::kScanUp);
const Key kPgUp = platform::ExtendedKey(platform::kScanPageUp);
const Key kEnd = platform::ExtendedKey(platform::kScanEnd);
const Key kDown = platform::ExtendedKey(platform::kScanDown);
const Key kPgDn = platform::ExtendedKey(platform::kScanPageDown);
const Key kEsc = platform::CharKey(platform::kKeyEscape);

// The count must not be negative: the cast would turn it into a huge size.
std::vector<Key> Repeated(Key key, int times) { return std::vector<Key>(static_cast<size_t>(times), key); }

class TextPagerTest : public testing_support::HeadlessMachine {
 protected:
  // Presses the keys, then Esc, which leaves the last page on the screen.
  void Press(const std::vector<Key>& keys) {
    // The keys are only queued here; the call that shows a text afterwards reads them.
    for (Key key : keys) host.PressKey(key);
    host.PressKey(kEsc);
  }

  // A text row as the pager shows a line of a help text.
  static std::string ShownRow(std::string_view utf8) {
    // Padding is done in code page 437, where one byte is one screen cell. In UTF-8 "Introducción"
    // has 13 bytes for 12 cells, so padding that to 80 bytes would leave the row a cell short.
    std::string cp437 = platform::Cp437FromUtf8(utf8);
    cp437.resize(80, ' ');
    return platform::Utf8FromCp437(cp437);
  }
};

TEST_F(TextPagerTest, KeysScrollByLineAndByPageWithinTheText) {
  struct Case {
    const char* what;
    bool advice;  // AdviceText (222 lines), or IntroductionText (32)
    std::vector<Key> keys;
    // Number, counted from 1, of the text line expected on row 2.
    int first_line;
  };
  // A page key moves 22 lines, so one line stays in view: nine PgDn reach 1 + 9 x 22 = 199, and
  // the tenth is held at 200 instead of 221. The capital letters act because their codes equal the
  // scan codes of the keys they stand for, such as 'H' and Up, both 0x48; a small 'q' has another
  // code and does nothing.
  const std::vector<Case> cases = {
      {"start", true, {}, 1},
      {"End", true, {kEnd}, 200},
      {"PgDn", true, {kPgDn}, 23},
      {"nine PgDn", true, Repeated(kPgDn, 9), 199},
      {"ten PgDn", true, Repeated(kPgDn, 10), 200},
      {"End, PgUp", true, {kEnd, kPgUp}, 178},
      {"End, Home", true, {kEnd, kHome}, 1},
      {"Down", true, {kDown}, 2},
      {"Up at the top", true, {kUp}, 1},
      {"Down at the bottom", true, {kEnd, kDown}, 200},
      {"PgDn, Up, PgUp", true, {kPgDn, kUp, kPgUp}, 1},
      {"Q P P H act as PgDn Down Down Up",
       true,
       {platform::CharKey('Q'), platform::CharKey('P'), platform::CharKey('P'), platform::CharKey('H')},
       24},
      {"O is End", true, {platform::CharKey('O')}, 200},
      {"O then I", true, {platform::CharKey('O'), platform::CharKey('I')}, 178},
      {"O then G", true, {platform::CharKey('O'), platform::CharKey('G')}, 1},
      {"other keys",
       true,
       {kPgDn, platform::CharKey('q'), platform::CharKey('\r'), platform::ExtendedKey(platform::kScanLeft)},
       23},
      {"introduction: End", false, {kEnd}, 10},
      {"introduction: PgDn", false, {kPgDn}, 10},
      {"introduction: PgDn, PgDn", false, {kPgDn, kPgDn}, 10},
      {"introduction: PgDn, PgUp", false, {kPgDn, kPgUp}, 1},
      {"introduction: End, Up", false, {kEnd, kUp}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Press(c.keys);
    c.advice ? ShowAdvice() : ShowIntroduction();
    // One branch is made a span explicitly so that the two have a common type; the other converts
    // to it.
    const std::span<const std::string_view> text =
        c.advice ? std::span<const std::string_view>(AdviceText) : IntroductionText;
    for (int row = 2; row <= 24; ++row) {
      const size_t line = static_cast<size_t>(c.first_line + row - 2);
      EXPECT_EQ(RowText(row), ShownRow(line <= text.size() ? text[line - 1] : "")) << "row " << row;
    }
  }
}

TEST_F(TextPagerTest, HelpTextsStandBetweenTheirHeadingAndTheKeyLegend) {
  struct Case {
    void (*show)();
    const char* heading_row;
  };
  const Case cases[] = {
      {ShowAdvice, "                                   Consejos"},
      {ShowIntroduction, "                                 Introducción"},
  };
  for (const Case& c : cases) {
    Press({});
    c.show();
    EXPECT_EQ(RowText(1), ShownRow(c.heading_row));
    EXPECT_EQ(RowText(25), ShownRow(" │ ↑↓ │  │ PgUp PgDn │  │ Home End │  │ ESC │"));
    // All 80 columns are checked, so the colours must also cover the blanks beside and after the
    // words.
    for (int column = 1; column <= 80; ++column) {
      EXPECT_EQ(CellAt(column, 1).attr, 0x70);
      EXPECT_EQ(CellAt(column, 25).attr, 0x70);
      for (int row = 2; row <= 24; ++row) EXPECT_EQ(CellAt(column, row).attr, 0x02);
    }
  }
  // The size is in screen cells: from its first bar to its last the legend takes 44, and the row
  // above has one blank before it.
  EXPECT_EQ(KeyLegend.size(), 44u);
}

TEST_F(TextPagerTest, AShortTextCannotScrollAndOnlyTheTableKeysRedraw) {
  testing_support::ScreenRecorder recorder;
  std::vector<std::string> lines;
  // 23 lines fill rows 2 to 24 exactly, so the last page starts at 23 - 22 = 1 and no key can move
  // the view.
  for (int i = 1; i <= 23; ++i) lines.push_back("line " + std::to_string(i));
  lines[22] = std::string(80, 'x');  // a line of a whole row
  Press({kEnd, kPgDn, kDown, platform::CharKey('x'), platform::CharKey('\r')});
  TextPager(lines);
  EXPECT_EQ(RowText(2), ShownRow("line 1"));
  EXPECT_EQ(RowText(24), std::string(80, 'x'));
  // Drawn, and told, at the start and after each of the three table keys.
  ASSERT_EQ(recorder.pages.size(), 4u);
  for (const ShownPage& page : recorder.pages) {
    EXPECT_EQ(page.first_line, 1);
    EXPECT_EQ(page.line_count, 23);
    EXPECT_EQ(page.lines, lines);
  }
}

TEST_F(TextPagerTest, TellsTheHeadingAndEachPageShown) {
  testing_support::ScreenRecorder recorder;
  Press({kEnd});
  ShowIntroduction();
  // Observers get the text as code page 437 bytes, so the expected heading is converted too.
  ASSERT_EQ(recorder.lines, std::vector<std::string>{platform::Cp437FromUtf8("Introducción")});
  // One page at the start and one after End. ASSERT, because pages[1] is read next and must exist.
  ASSERT_EQ(recorder.pages.size(), 2u);
  EXPECT_EQ(recorder.pages[1].first_line, 10);
  EXPECT_EQ(recorder.pages[1].line_count, 32);
  ASSERT_EQ(recorder.pages[1].lines.size(), 23u);
  EXPECT_EQ(recorder.pages[1].lines.back(), platform::Cp437FromUtf8(IntroductionText[31]));
}

TEST_F(TextPagerTest, TellsTheHostTheLinesInViewAndTheDrawnEscOfAHelpText) {
  // A key that moves nothing is not told again.
  Press({kPgDn, kPgDn, platform::CharKey('x'), kHome});
  ShowIntroduction();
  // The first PgDn stops at 10, the second stays there but is listed again, x adds nothing and
  // Home goes back to 1. Leaving with Esc adds the closing "none".
  EXPECT_EQ(testing_support::AwaitedTexts(host.waits),
            (std::vector<std::string>{"pager 1-23/32", "pager 10-32/32", "pager 10-32/32", "pager 1-23/32",
                                      "none"}));
  // The run of cells uses the same coordinates as CellAt, so reading them back shows that the
  // reported place really holds the drawn word.
  const platform::CellRun escape = *host.waits[0].escape;
  std::string drawn;
  for (int column = escape.column; column < escape.column + escape.width; ++column) {
    drawn += static_cast<char>(CellAt(column, escape.row).ch);
  }
  EXPECT_EQ(drawn, "ESC");

  // Drops the waits of the first pager, so that index 0 below is the first wait of the second.
  host.waits.clear();
  Press({});
  TextPager(std::vector<std::string>{"one", "two"});
  ASSERT_EQ(host.waits.size(), 2u);
  // The last line in view stops at the end of the text, 2, not at the 23 lines a page could hold.
  EXPECT_EQ(testing_support::AwaitedText(host.waits[0]), "pager 1-2/2");
  EXPECT_FALSE(host.waits[0].escape.has_value()) << "no key legend drawn";
}

// Each help text's last page, in English, under its English heading; the
// plain transcript says the lines in view in English.
TEST_F(TextPagerTest, InEnglishTheHelpTextsComeUnderTheirEnglishHeadings) {
  const testing_support::EditionChosen english(console::Language::English);
  struct Case {
    const char* what;
    void (*show)();
    AdviceFor advice;
    std::span<const std::string_view> text;
    const char* heading_row;
    const char* lines_in_view;
  };
  const Case cases[] = {
      {"introduction", ShowIntroduction, AdviceFor::CommandLine, english::IntroductionText,
       "                                 Introduction", "Lines 10 to 32 of 32"},
      {"advice", ShowAdvice, AdviceFor::CommandLine, english::AdviceText,
       "                                    Advice", "Lines 200 to 222 of 222"},
      {"the page's advice", ShowAdvice, AdviceFor::Page, english::PageAdviceText,
       "                                    Advice", "Lines 200 to 222 of 222"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    char* written = nullptr;
    size_t written_size = 0;
    // The buffer and its size can be relied on only after a flush or close, and the buffer must be
    // freed by the caller. Hence the order below: close, copy into a string, free.
    std::FILE* file = open_memstream(&written, &written_size);
    ScreenTranscript transcript(file);
    AddScreenObserver(&transcript);
    ChooseAdvice(c.advice);
    Press({kEnd});
    c.show();
    // The choice outlasts the call, so it is put back for the next case and for later tests.
    ChooseAdvice(AdviceFor::CommandLine);
    // The transcript writes to the file, so it stops observing before the file is closed.
    RemoveScreenObserver(&transcript);
    std::fclose(file);
    const std::string said(written, written_size);
    std::free(written);

    EXPECT_EQ(RowText(1), ShownRow(c.heading_row));
    // Number, counted from 1, of the first line on the last page: 222 - 22 = 200. Row 2 then reads
    // index 200 + 2 - 3 = 199, and row 24 index 221, the last.
    const size_t first = c.text.size() - 22;
    for (int row = 2; row <= 24; ++row) {
      EXPECT_EQ(RowText(row), ShownRow(c.text[first + static_cast<size_t>(row) - 3])) << "row " << row;
    }
    // The line breaks on both sides make this match a whole line of the transcript, not part of a
    // longer one.
    EXPECT_NE(said.find("\n" + std::string(c.lines_in_view) + "\n"), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace console
