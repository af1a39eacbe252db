// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/main_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "awaited_text.h"
#include "edition_chosen.h"
#include "hosts/headless/headless_host.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "screen_recorder.h"

namespace console {
namespace {

using platform::Cell;

// A fresh machine whose display is EGA-class or not, with the menu
// prepared for it.
struct MenuMachine {
  // The display class is set on the host before the machine is powered on and PrepareMenu runs, so
  // both already see the display the test asked for.
  explicit MenuMachine(bool ega_class) {
    host.display.ega_class = ega_class;
    power.emplace(host);
    PrepareMenu();
  }
  hosts::HeadlessHost host;
  // Optional because it can only be built in the constructor's body, once the host is set up.
  // Declared after the host it refers to, so it is destroyed first.
  std::optional<platform::PowerOn> power;
};

// Cells of one screen row from a column on.
std::vector<Cell> Cells(int column, int row, int count) {
  std::vector<Cell> cells;
  // Columns and rows count from 1 here and from 0 in At: Cells(31, 12, 20) reads columns 30 to 49
  // of row 11.
  for (int c = column; c < column + count; ++c) cells.push_back(platform::Screen().At(c - 1, row - 1));
  return cells;
}

// A run of cells: the code page 437 text in one attribute.
std::vector<Cell> Painted(const std::string& cp437, uint8_t attr) {
  std::vector<Cell> cells;
  // The cast keeps bytes above 0x7F, such as 0xDB, from turning negative where char is signed.
  for (char ch : cp437) cells.push_back(Cell{static_cast<uint8_t>(ch), attr});
  return cells;
}

std::vector<Cell> Join(std::initializer_list<std::vector<Cell>> runs) {
  std::vector<Cell> cells;
  for (const auto& run : runs) cells.insert(cells.end(), run.begin(), run.end());
  return cells;
}

// Held in code page 437, where each character is one byte, so size() is also the width in columns;
// "Introducción" counts 12.
const std::string kWords[] = {platform::Cp437FromUtf8("Comenzar"), platform::Cp437FromUtf8("Introducción"),
                              platform::Cp437FromUtf8("Consejos"), platform::Cp437FromUtf8("Terminar")};

// The entry's word centred in 14 columns.
std::string Centred(const std::string& word) {
  // Division rounds down, so an odd blank goes to the right: five letters get 4 blanks before and
  // 5 after. The word must not exceed 14 bytes, or the unsigned subtraction wraps round.
  const size_t left = (14 - word.size()) / 2;
  return std::string(left, ' ') + word + std::string(14 - left - word.size(), ' ');
}

const Cell kBlank{' ', 0x07};

// What each entry chooses, from the top.
const MenuChoice kChoices[] = {MenuStart, MenuIntroduction, MenuAdvice, MenuQuit};

TEST(MenuTest, EgaClassDisplayFramesTheEntriesInStoneAndMarksTheSelection) {
  // One byte for each entry row from the top, picked by i - 1 below; the right edges work the same
  // way.
  const std::string left_edges = "\xDB\xE5\xE1\xE5";
  const std::string right_edges = "\xE4\xEA\xE2\xEA";
  for (int selected = 1; selected <= 4; ++selected) {
    MenuMachine machine(true);
    // The selection starts on the first entry, so entry 3 takes two presses. The keys are queued
    // before Menu is called, as it reads them while it runs.
    for (int down = 1; down < selected; ++down) machine.host.TypeKeys("P");
    machine.host.TypeKeys("\r");
    ASSERT_EQ(Menu(32, 12), kChoices[selected - 1]);
    // One blank cell is checked on either side of the 18 columns.
    EXPECT_EQ(Cells(31, 12, 20),
              Join({{kBlank}, Painted("\x83" + std::string(15, '\xDB') + "\x84\x85", 0x07), {kBlank}}));
    // The bottom row lies five below the top one, after the four entries. Both reach two columns
    // further right than the entry rows, which end at column 47.
    EXPECT_EQ(Cells(31, 17, 20),
              Join({{kBlank}, Painted("\x88" + std::string(15, '\xDB') + "\x86\x87", 0x07), {kBlank}}));
    for (int i = 1; i <= 4; ++i) {
      const std::string centred = Centred(kWords[i - 1]);
      // The selected entry's marks take the place of its first and last blank, so the row stays 14
      // columns wide. This works because the longest word, at 12, still leaves one blank on each
      // side.
      const std::vector<Cell> inner =
          i == selected
              ? Join({Painted("\xE3", 0x74), Painted(centred.substr(1, 12), 0x4F), Painted("\xE6", 0x74)})
              : Painted(centred, 0x70);
      EXPECT_EQ(Cells(31, 12 + i, 18), Join({{kBlank},
                                             Painted(std::string(1, left_edges[i - 1]), 0x07),
                                             inner,
                                             Painted(std::string(1, right_edges[i - 1]), 0x07),
                                             {kBlank}}))
          << "entry " << i << ", selected " << selected;
    }
  }
}

TEST(MenuTest, OtherDisplaysShowPlainBlocksAndTheSelectionInWhiteOnRed) {
  for (int selected = 1; selected <= 4; ++selected) {
    MenuMachine machine(false);
    for (int down = 1; down < selected; ++down) machine.host.TypeKeys("P");
    machine.host.TypeKeys("\r");
    ASSERT_EQ(Menu(32, 10), kChoices[selected - 1]);
    // Without the stone, the top and bottom rows are 16 columns wide, the same as the entry rows.
    EXPECT_EQ(Cells(31, 10, 18), Join({{kBlank}, Painted(std::string(16, '\xDB'), 0x07), {kBlank}}));
    EXPECT_EQ(Cells(31, 15, 18), Join({{kBlank}, Painted(std::string(16, '\xDB'), 0x07), {kBlank}}));
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(Cells(31, 10 + i, 18), Join({{kBlank},
                                             Painted(" ", 0x70),
                                             Painted(Centred(kWords[i - 1]), i == selected ? 0x4F : 0x70),
                                             Painted(" ", 0x70),
                                             {kBlank}}))
          << "entry " << i << ", selected " << selected;
    }
  }
}

TEST(MenuTest, KeysMoveTheSelectionRoundTheEntriesAndEnterChooses) {
  const platform::Key up = platform::ExtendedKey(platform::kScanUp);
  const platform::Key down = platform::ExtendedKey(platform::kScanDown);
  // The PC scan codes of Up and Down, 48h and 50h, are also the character codes of capital H and
  // P; the lower-case letters have other codes and are among the ignored keys below.
  const platform::Key h = platform::CharKey('H');
  const platform::Key p = platform::CharKey('P');
  struct Case {
    const char* what;
    std::vector<platform::Key> keys;
    MenuChoice chosen;
  };
  // The selection wraps at both ends: Up, Up, Down goes from 1 to 4, 3 and back to 4, which is
  // MenuQuit.
  const Case cases[] = {
      {"Enter alone", {}, MenuStart},
      {"Up from 1 to 4", {up}, MenuQuit},
      {"Down to 4", {down, down, down}, MenuQuit},
      {"Down from 4 to 1", {down, down, down, down}, MenuStart},
      {"Up and Down", {up, up, down}, MenuQuit},
      {"H acts as Up", {h}, MenuQuit},
      {"P acts as Down", {p, p}, MenuAdvice},
      {"other keys change nothing",
       {platform::CharKey(platform::kKeyEscape), platform::CharKey('h'), platform::CharKey('p'),
        platform::CharKey('2'), platform::ExtendedKey(platform::kScanLeft),
        platform::ExtendedKey(platform::kScanPageDown)},
       MenuStart},
  };
  for (const Case& c : cases) {
    MenuMachine machine(true);
    // Made anew for each case and before Menu runs, so it holds the menus of this one call.
    testing_support::ScreenRecorder recorder;
    for (platform::Key key : c.keys) machine.host.PressKey(key);
    machine.host.TypeKeys("\r");
    EXPECT_EQ(Menu(32, 12), c.chosen) << c.what;
    // Drawn, and told, before every key.
    ASSERT_EQ(recorder.menus.size(), c.keys.size() + 1) << c.what;
    EXPECT_EQ(recorder.menus.back().selected, c.chosen) << c.what;
    EXPECT_EQ(recorder.menus.back().entries, std::vector<std::string>(std::begin(kWords), std::end(kWords)));
  }
}

TEST(MenuTest, TellsTheHostItsEntriesOnTheScreensCellsAndTheSelection) {
  MenuMachine machine(true);
  // Moves the window's origin so that window and screen positions differ; Menu(10, 2) is given in
  // window positions.
  platform::ConsoleSetWindow(11, 4, 80, 25);
  machine.host.PressKey(platform::ExtendedKey(platform::kScanUp));
  machine.host.TypeKeys("\r");
  ASSERT_EQ(Menu(10, 2), MenuQuit);
  EXPECT_EQ(testing_support::AwaitedTexts(machine.host.waits),
            (std::vector<std::string>{"menu 0", "menu 3", "none"}));
  // The wait after Up, with the last entry selected, matches what is still on the screen when Menu
  // has returned.
  const platform::Awaited& menu = machine.host.waits[1];
  ASSERT_EQ(menu.entries.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const platform::CellRun& cells = menu.entries[i].cells;
    EXPECT_EQ(menu.entries[i].text, kWords[i]);
    // Window row 2 is screen row 5, where the frame's top lies, so the first entry is told on row
    // 6.
    EXPECT_EQ(cells.row, 4 + 2 + static_cast<int>(i));
    EXPECT_EQ(cells.width, 14);
    // The cells hold the entry's word, centred (the selected one between
    // its stone marks).
    std::string shown;
    for (const Cell& cell : Cells(cells.column, cells.row, cells.width)) shown += static_cast<char>(cell.ch);
    EXPECT_NE(shown.find(menu.entries[i].text), std::string::npos) << i;
    // A run told one column too far right would find an entry's own cell here, in 0x70 or 0x74.
    EXPECT_EQ(Cells(cells.column - 1, cells.row, 1)[0].attr, 0x07) << "the frame, left of the entry";
  }
}

// The English words, centred in the same box as the Spanish ones (an odd
// blank after the word), reach the screen, the observers and the host.
TEST(MenuTest, InEnglishTheEntriesAreTheEnglishWordsCentredAsTheSpanishAre) {
  // Chosen before the machine is built, because its constructor calls PrepareMenu, and kept in
  // scope until the test ends.
  const testing_support::EditionChosen english(console::Language::English);
  MenuMachine machine(false);
  testing_support::ScreenRecorder recorder;
  machine.host.TypeKeys("P\r");
  ASSERT_EQ(Menu(32, 10), MenuIntroduction);
  // Spelled out instead of built with Centred, so the blanks are checked independently: "Start"
  // has 4 before it and 5 after.
  const char* rows[] = {"    Start     ", " Introduction ", "    Advice    ", "     Quit     "};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Cells(32, 10 + i, 16),
              Join({Painted(" ", 0x70), Painted(rows[i - 1], i == 2 ? 0x4F : 0x70), Painted(" ", 0x70)}))
        << rows[i - 1];
  }
  const std::vector<std::string> words = {"Start", "Introduction", "Advice", "Quit"};
  ASSERT_FALSE(recorder.menus.empty());
  EXPECT_EQ(recorder.menus.back().entries, words);
  // Wait 0 comes before "P" and wait 1 before Enter, so this is the menu with "Introduction"
  // selected.
  const platform::Awaited& menu = machine.host.waits.at(1);
  ASSERT_EQ(menu.entries.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(menu.entries[i].text, words[i]);
}

}  // namespace
}  // namespace console
