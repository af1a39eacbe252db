// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/page_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "console/help_texts.h"
#include "console/help_texts_english.h"
#include "console/key_code.h"
#include "console/main_menu.h"
#include "console/screen_window.h"
#include "console/text_pager.h"
#include "console/title_texts.h"
#include "edition_chosen.h"
#include "headless_machine.h"
#include "platform/cp437.h"

namespace {

using platform::Key;

// Compares the lines that PageLines writes with what the console shows: title, menu, help pages,
// questions and the text read back. A test queues its keys first and then calls the console
// function that takes them, so the order of the Press and TypeKeys calls is the order in which the
// keys are read. PageLines hears of the screen as an observer and writes to a stream in memory,
// which Said splits into lines. Said returns everything since the fixture was built, not just what
// the latest call added.
const Key kUp = platform::ExtendedKey(platform::kScanUp);
const Key kDown = platform::ExtendedKey(platform::kScanDown);
const Key kPgUp = platform::ExtendedKey(platform::kScanPageUp);
const Key kPgDn = platform::ExtendedKey(platform::kScanPageDown);
const Key kEsc = platform::CharKey(platform::kKeyEscape);
const Key kEnter = platform::CharKey(platform::kKeyEnter);

// The page's lines of whatever the test shows, on the headless machine.
class PageLinesTest : public testing_support::HeadlessMachine {
 protected:
  // This covers what the console shows outside a ScreenWindow; a test that opens a window also
  // adds the observer to that window.
  PageLinesTest() { console::AddScreenObserver(&lines); }
  // The observer goes first, so that nothing is reported to it once its stream is closed. The
  // buffer of open_memstream belongs to the caller and may be freed only after fclose, which can
  // still write to it and move it.
  ~PageLinesTest() override {
    console::RemoveScreenObserver(&lines);
    std::fclose(file);
    std::free(written);
  }

  void Press(const std::vector<Key>& keys) {
    for (Key key : keys) host.PressKey(key);
  }
  // Everything said so far, line by line.
  std::vector<std::string> Said() {
    // The stream brings the pointer and the size up to date only when it is flushed or closed;
    // without this the string below could be built from old values.
    std::fflush(file);
    std::vector<std::string> said;
    std::istringstream text(std::string(written, written_size));
    // An empty line is kept as an empty string, which the menu tests rely on.
    for (std::string line; std::getline(text, line);) said.push_back(line);
    return said;
  }

  // The order of these four members matters, because they are initialised in this order. The
  // pointer and the size must have their first values before open_memstream stores into them, and
  // the stream must exist before PageLines receives it.
  char* written = nullptr;
  size_t written_size = 0;
  std::FILE* file = open_memstream(&written, &written_size);
  shell::PageLines lines{file};
};

TEST_F(PageLinesTest, TheTitleIsSaidAsWordsAndOtherLinesWithoutTheirCentringBlanks) {
  console::TellLineShown(platform::Cp437FromUtf8(console::kSpanishTitleLines.game_title));
  console::TellLineShown(platform::Cp437FromUtf8(console::kSpanishTitleLines.epigraph_second_line));
  // The lines went in as code page 437, so the accent in "también" also shows that they are
  // written as UTF-8.
  EXPECT_EQ(Said(), (std::vector<std::string>{"La Morvandia II", "guarda también su salida."}));
}

TEST_F(PageLinesTest, AHelpPageSaysOnlyTheLinesItsMoveBroughtIntoView) {
  // Introducción has 32 lines: 1 to 23, then 10 to 32, a PgDn past the
  // end, one line up, and leaving it.
  Press({kPgDn, kPgDn, kUp, kEsc});
  console::ShowIntroduction();
  std::vector<std::string> expected = {"Introducción", "Líneas 1 a 23 de 32"};
  for (size_t i = 0; i < 23; ++i) expected.emplace_back(console::IntroductionText[i]);
  // The view is now 10 to 32, but 10 to 23 have been said already, so 24 to 32 are the new ones.
  // The second PgDn moves nothing and adds nothing.
  expected.emplace_back("Líneas 24 a 32 de 32");
  for (size_t i = 23; i < 32; ++i) expected.emplace_back(console::IntroductionText[i]);
  expected.emplace_back("Líneas 9 a 9 de 32");
  expected.emplace_back(console::IntroductionText[8]);
  EXPECT_EQ(Said(), expected);
}

TEST_F(PageLinesTest, PagingThroughTheAdviceSaysEachLineOnceWithItsLayoutAsSentences) {
  struct Edition {
    bool english;
    std::span<const std::string_view> page_advice;
    const char* heading;
    const char* lines_in_view;
  };
  const Edition editions[] = {
      {false, console::PageAdviceText, "Consejos", "Líneas "},
      {true, console::english::PageAdviceText, "Advice", "Lines "},
  };
  for (const Edition& edition : editions) {
    SCOPED_TRACE(edition.heading);
    // An EditionChosen declared inside the if would end at its closing brace; the optional keeps
    // it to the end of this pass.
    std::optional<testing_support::EditionChosen> english;
    if (edition.english) english.emplace(console::Language::English);
    // The stream is shared by both passes, so the second one has to skip what the first one said.
    const size_t said_before = Said().size();
    console::ChooseAdvice(console::AdviceFor::Page);
    // A PgDn at the end says nothing, so extra presses do no harm; too few would leave the last
    // lines out of the comparison.
    Press(std::vector<Key>(12, kPgDn));
    Press({kEsc});
    console::ShowAdvice();
    console::ChooseAdvice(console::AdviceFor::CommandLine);

    // The text as it reads aloud: each group of lines laid out for the eye
    // as its sentence, where its first line stands, and no bullets.
    std::vector<std::string> expected;
    const std::vector<console::SpokenLines>& spoken = console::SpokenHelpLines();
    for (const std::string_view line : edition.page_advice) {
      const auto group = std::find_if(spoken.begin(), spoken.end(), [&](const console::SpokenLines& g) {
        return std::find(g.shown.begin(), g.shown.end(), line) != g.shown.end();
      });
      if (group == spoken.end()) {
        // The bullet takes three bytes in UTF-8 and its blank one more, so the length is taken
        // from the literal and not counted in characters.
        expected.emplace_back(line.starts_with("■ ") ? line.substr(std::string_view("■ ").size()) : line);
      } else if (group->shown.front() == line) {
        // The other lines of a group match neither branch and add nothing: three lines laid out
        // together are expected as one sentence.
        expected.emplace_back(group->spoken);
      }
    }
    std::vector<std::string> said;
    const std::vector<std::string> all = Said();
    for (size_t i = said_before; i < all.size(); ++i) {
      // The heading and the position lines depend on how the paging went, so they are left out and
      // the advice alone is compared.
      if (!all[i].starts_with(edition.lines_in_view) && all[i] != edition.heading) said.push_back(all[i]);
    }
    EXPECT_EQ(said, expected);
  }
}

TEST_F(PageLinesTest, TheReadBackStandsAloneUnderItsHeadingAndLeavingItIsSaid) {
  console::InitWindowSettings();
  console::SetTypingDelay(0);
  console::ScreenWindow window(console::kGameWindow);
  window.AddObserver(&lines);
  window.OpenScreen();
  window.WriteLine(platform::Cp437Text::FromUtf8("Hola."));
  // PgUp opens the text read back and Esc leaves it; the same ReadLine call then goes on to take
  // the typed command.
  Press({kPgUp, kEsc});
  host.TypeKeys("mirar\r");
  window.ReadLine();
  // The two lines in view are "Hola." and the prompt, still empty at that point. After the closing
  // notice the prompt is said again with the command that was entered.
  EXPECT_EQ(Said(), (std::vector<std::string>{"Hola.", "Texto de la partida", "Líneas 1 a 2 de 2", "Hola.",
                                              "► ", "Fin del texto de la partida.", "► mirar"}));
}

TEST_F(PageLinesTest, TheMenuListsItsEntriesOnceThenSaysTheOneAMoveSelects) {
  console::PrepareMenu();
  Press({kDown, kDown, kUp, kEnter});
  console::Menu(32, 12);
  // The selection goes from entry 1 to 2, 3 and back to 2. The full list, after its empty line, is
  // said once, each move adds one line, and Enter adds none.
  EXPECT_EQ(Said(), (std::vector<std::string>{"", "► Comenzar", "  Introducción", "  Consejos", "  Terminar",
                                              "► Introducción", "► Consejos", "► Introducción"}));
}

TEST_F(PageLinesTest, TheAnswerToAQuestionIsSaid) {
  host.TypeKeys("sNx");
  Press({kUp});
  // The elements of a brace list are evaluated from left to right, so the four calls take s, N, x
  // and Up in that order. The case of the letter does not matter, and a key that is neither letter
  // answers no instead of being ignored.
  const bool answers[] = {console::ReadYesOrNo(), console::ReadYesOrNo(), console::ReadYesOrNo(),
                          console::ReadYesOrNo()};
  EXPECT_EQ(std::vector<bool>(std::begin(answers), std::end(answers)),
            (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(Said(), (std::vector<std::string>{"► Sí", "► No", "► No", "► No"}));
}

// The title, the menu, a help page, the answers and the text read back, as
// the English edition says them; the question awaits Y or N.
TEST_F(PageLinesTest, InEnglishEachIsSaidInEnglish) {
  const testing_support::EditionChosen english(console::Language::English);
  console::TellLineShown(platform::Cp437FromUtf8(console::kEnglishTitleLines.game_title));
  console::PrepareMenu();
  Press({kDown, kEnter});
  console::Menu(32, 12);
  Press({kPgDn, kEsc});
  console::ShowIntroduction();
  // The s that means yes in Spanish has to count as no here.
  host.TypeKeys("ysN");
  const bool answers[] = {console::ReadYesOrNo(), console::ReadYesOrNo(), console::ReadYesOrNo()};
  EXPECT_EQ(std::vector<bool>(std::begin(answers), std::end(answers)),
            (std::vector<bool>{true, false, false}));
  ASSERT_FALSE(host.waits.empty());
  const auto question = std::find_if(host.waits.begin(), host.waits.end(), [](const platform::Awaited& wait) {
    return wait.kind == platform::Awaited::Kind::YesNo;
  });
  // The wait is dereferenced below, which the end iterator does not allow.
  ASSERT_NE(question, host.waits.end());
  EXPECT_EQ(question->yes, 'Y');
  EXPECT_EQ(question->no, 'N');
  console::InitWindowSettings();
  console::SetTypingDelay(0);
  console::ScreenWindow window(console::kGameWindow);
  window.AddObserver(&lines);
  window.OpenScreen();
  window.WriteLine(platform::Cp437Text::FromUtf8("Hello."));
  Press({kPgUp, kEsc});
  host.TypeKeys("look\r");
  window.ReadLine();

  std::vector<std::string> expected = {"Morvandia II",       "",       "► Start",        "  Introduction",
                                       "  Advice",           "  Quit", "► Introduction", "Introduction",
                                       "Lines 1 to 23 of 32"};
  for (size_t i = 0; i < 23; ++i) expected.emplace_back(console::english::IntroductionText[i]);
  expected.emplace_back("Lines 24 to 32 of 32");
  for (size_t i = 23; i < 32; ++i) expected.emplace_back(console::english::IntroductionText[i]);
  // The three answers come before the window's lines because the questions were put before the
  // window was opened.
  for (const char* line : {"► Yes", "► No", "► No", "Hello.", "Game text", "Lines 1 to 2 of 2", "Hello.",
                           "► ", "End of the game's text.", "► look"}) {
    expected.emplace_back(line);
  }
  EXPECT_EQ(Said(), expected);
}

}  // namespace
