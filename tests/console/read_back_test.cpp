// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/read_back.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/screen_window.h"
#include "console/transcript.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "row_text.h"
#include "screen_recorder.h"
#include "showing_host.h"

namespace {

using Lines = std::vector<std::string>;

const platform::Key kPgUp = platform::ExtendedKey(platform::kScanPageUp);
const platform::Key kPgDn = platform::ExtendedKey(platform::kScanPageDown);
const platform::Key kHome = platform::ExtendedKey(platform::kScanHome);
const platform::Key kLeft = platform::ExtendedKey(platform::kScanLeft);
const platform::Key kInsert = platform::ExtendedKey(platform::kScanInsert);
const platform::Key kEsc = platform::CharKey(platform::kKeyEscape);

// Keeps each page the pager shows, and how many screens had been shown
// before it.
class PageRecorder : public testing_support::ScreenRecorder {
 public:
  explicit PageRecorder(const testing_support::ShowingHost& host) : host_(host) {}
  void PageShown(const console::ShownPage& page) override {
    ScreenRecorder::PageShown(page);
    shown_before.push_back(host_.shown.size());
  }
  std::vector<size_t> shown_before;

 private:
  const testing_support::ShowingHost& host_;
};

// The game window open on the headless host, typing at no delay.
class ReadBackTest : public ::testing::Test {
 protected:
  ReadBackTest() {
    console::InitWindowSettings();
    console::SetTypingDelay(0);
    window.OpenScreen();
  }

  // One turn as the game has it: a question, the player's line, an answer.
  void Turn(const std::string& typed, const std::string& answer) {
    window.WriteLine(platform::Cp437Text::FromUtf8("¿Qué desea hacer?"));
    host.TypeKeys(typed + "\r");
    window.ReadLine();
    window.WriteLine(platform::Cp437Text::FromCp437(answer));
  }

  static Lines Utf8(const Lines& cp437) {
    Lines lines;
    for (const std::string& line : cp437) lines.push_back(platform::Utf8FromCp437(line));
    return lines;
  }

  // A row of a screen in UTF-8, without its trailing blanks.
  static std::string RowOf(const platform::TextScreen& screen, int row) {
    std::string text = testing_support::RowText(screen, row);
    return text.erase(text.find_last_not_of(' ') + 1);
  }

  testing_support::ShowingHost host;
  platform::PowerOn machine{host};
  console::ScreenWindow window{console::kGameWindow};
  PageRecorder pages{host};
};

TEST_F(ReadBackTest, PgUpShowsTheTextSoFarAndEscReturnsToTheLineAsItWas) {
  Turn("mirar", "Usted se encuentra en la Sala de Guardia.");
  window.WriteLine(platform::Cp437Text::FromUtf8("¿Qué desea hacer?"));
  // A line being typed, the cursor on its "d", in overwrite mode.
  host.TypeKeys("tomar daga");
  for (int i = 0; i < 4; ++i) host.PressKey(kLeft);
  host.PressKey(kInsert);
  host.PressKey(kPgUp);
  host.PressKey(kEsc);
  // Typing goes on where it was: "X" takes the place of the "d".
  host.TypeKeys("X\r");
  EXPECT_EQ(window.ReadLine(), "tomar Xaga");

  ASSERT_EQ(pages.pages.size(), 1u);
  EXPECT_EQ(Utf8(pages.pages[0].lines),
            (Lines{"¿Qué desea hacer?", "► mirar", "Usted se encuentra en la Sala de Guardia.",
                   "¿Qué desea hacer?", "► "}));
  EXPECT_EQ(pages.lines, Lines{platform::Cp437FromUtf8("Texto de la partida")});
  // The screen before the key that opened the pager, with the pager, and
  // at the next key after it.
  const size_t paged = pages.shown_before[0];
  const platform::TextScreen& before = host.shown[paged - 1];
  const platform::TextScreen& during = host.shown[paged];
  const platform::TextScreen& after = host.shown[paged + 1];
  EXPECT_EQ(RowOf(during, 1), "                             Texto de la partida");
  EXPECT_EQ(RowOf(during, 2), "¿Qué desea hacer?");
  EXPECT_EQ(RowOf(during, 6), "►");
  EXPECT_EQ(during.At(0, 1).attr, 0x02);
  EXPECT_EQ(RowOf(during, 25), " │ ↑↓ │  │ PgUp PgDn │  │ Home End │  │ ESC │");
  EXPECT_EQ(during.cursor_shape, platform::CursorShape::Hidden);
  EXPECT_EQ(RowOf(before, 24), "  ► tomar daga");
  EXPECT_EQ(before.cursor_shape, platform::CursorShape::Block);
  EXPECT_EQ(after, before);
  // The console's colours too: "X" is typed in the input colours.
  EXPECT_EQ(host.shown[paged + 2].At(10, 23), (platform::Cell{'X', 0x7F}));
}

TEST_F(ReadBackTest, WithNothingShownYetThePagerHoldsOnlyThePrompt) {
  host.PressKey(kPgUp);
  host.PressKey(kEsc);
  host.TypeKeys("ab\r");
  EXPECT_EQ(window.ReadLine(), "ab");
  ASSERT_EQ(pages.pages.size(), 1u);
  EXPECT_EQ(pages.pages[0].line_count, 1);
  EXPECT_EQ(Utf8(pages.pages[0].lines), Lines{"► "});
  // Once read, the line is the text's, the prompt no longer open.
  EXPECT_EQ(Utf8(window.TextSoFar().Rows()), Lines{"► ab"});
}

TEST_F(ReadBackTest, ALongTextOpensOnItsLastPageAndScrollsBackToItsStart) {
  for (int i = 1; i <= 100; ++i)
    window.WriteLine(platform::Cp437Text::FromUtf8("Línea " + std::to_string(i)));
  // A line wider than the screen goes on over the next row.
  window.WriteLine(platform::Cp437Text::FromCp437(std::string(80, 'a') + "bc"));
  host.PressKey(kPgUp);
  host.PressKey(kPgUp);
  host.PressKey(kHome);
  host.PressKey(kPgDn);
  host.PressKey(kEsc);
  host.TypeKeys("\r");
  window.ReadLine();

  ASSERT_EQ(pages.pages.size(), 4u);
  // 100 lines, the two rows of the wide one, and the prompt.
  EXPECT_EQ(pages.pages[0].line_count, 103);
  EXPECT_EQ(pages.pages[0].first_line, 81);
  EXPECT_EQ(Utf8(pages.pages[0].lines).front(), "Línea 81");
  EXPECT_EQ(Utf8(pages.pages[0].lines).back(), "► ");
  EXPECT_EQ(pages.pages[0].lines[20], std::string(80, 'a'));
  EXPECT_EQ(pages.pages[0].lines[21], "bc");
  EXPECT_EQ(pages.pages[1].first_line, 59);
  EXPECT_EQ(pages.pages[2].first_line, 1);
  EXPECT_EQ(Utf8(pages.pages[2].lines).front(), "Línea 1");
  EXPECT_EQ(pages.pages[3].first_line, 23);
}

TEST_F(ReadBackTest, TheTextIsTheTranscriptWithTheLinesRead) {
  char* written = nullptr;
  size_t written_size = 0;
  std::FILE* file = open_memstream(&written, &written_size);
  console::Transcript file_form(file, true);
  window.AddObserver(&file_form);
  Turn("mirar", "");
  Turn("tomar {la} ANTORCHA", "Hecho.");
  window.RemoveObserver(&file_form);
  std::fclose(file);
  const std::string transcript(written, written_size);
  std::free(written);
  std::string rows;
  for (const std::string& row : window.TextSoFar().Rows()) rows += platform::Utf8FromCp437(row) + "\n";
  EXPECT_EQ(rows, transcript);
}

}  // namespace
