// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/main_menu.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/atmosphere_window.h"
#include "console/console_texts.h"
#include "console/direct_video.h"
#include "console/key_code.h"
#include "console/screen_observer.h"
#include "platform/keys.h"
#include "platform/machine.h"

namespace console {
namespace {

// Runs a vertical menu drawn straight into the screen cells. PrepareMenu builds the framed rows in
// MenuItems once, and Menu then loops: it draws them, tells the screen observers and waits for a
// key, until Enter returns the choice. PrepareMenu has to come first, because Draw takes
// substrings from index 1 of the rows, which throws on the empty strings they start as.
constexpr int kEntryCount = 4;
static_assert(kEntryCount == EntryNumber(MenuQuit), "one entry for each choice");
constexpr uint8_t kBlock = 0xDB;

// In these attributes the high four bits are the background and the low four the character, so
// 0x74 is red on light grey.
constexpr uint8_t kEdgeAttr = 0x07;
constexpr uint8_t kEntryAttr = 0x70;
constexpr uint8_t kStoneMarkAttr = 0x74;
constexpr uint8_t kSelectedAttr = 0x4F;

constexpr size_t kEntryWidth = 14;
constexpr std::array<ConsoleText, kEntryCount> kEntryWords = {
    ConsoleText::MenuStart, ConsoleText::MenuIntroduction, ConsoleText::MenuAdvice, ConsoleText::MenuQuit};

// The words of the entries, in the edition's language.
std::vector<std::string> EntryWords() {
  std::vector<std::string> words;
  for (ConsoleText word : kEntryWords) words.push_back(Text(word).Bytes());
  return words;
}

// Each entry is its word centred in the menu's 14 columns, an odd blank
// after it.
std::string Entry(size_t index) {
  std::string word = Text(kEntryWords[index]).Bytes().substr(0, kEntryWidth);
  const size_t spare = kEntryWidth - word.size();
  return std::string(spare / 2, ' ') + word + std::string(spare - spare / 2, ' ');
}

// The top edge, the four framed entries and the bottom edge.
std::array<std::string, kEntryCount + 2> MenuItems;

std::string Blocks(size_t count) { return std::string(count, static_cast<char>(kBlock)); }

// The row is 16 characters long: the left piece at index 0, the entry at 1 to 14, the right piece
// at 15. Draw cuts the rows by these indexes.
std::string Framed(uint8_t left, const std::string& entry, uint8_t right) {
  return static_cast<char>(left) + entry + static_cast<char>(right);
}

// The menu at (x, y) of the console window, as the host is told it: its
// entries' words on the screen's cells.
platform::Awaited Offered(int x, int y, int selected) {
  const platform::WindowRect window = platform::ConsoleWindow();
  platform::Awaited menu = platform::AwaitedOf(platform::Awaited::Kind::Menu);
  menu.selected = selected - 1;
  const std::vector<std::string> words = EntryWords();
  for (int i = 1; i <= kEntryCount; ++i) {
    const platform::CellRun cells{window.left + x, window.top + y + i - 1, static_cast<int>(kEntryWidth)};
    menu.entries.push_back({words[static_cast<size_t>(i - 1)], cells});
  }
  return menu;
}

void Draw(int x, int y, int selected) {
  const bool ega = HasEgaDisplay();
  WriteAt(x, y, MenuItems[0], kEdgeAttr);
  WriteAt(x, y + kEntryCount + 1, MenuItems[kEntryCount + 1], kEdgeAttr);
  // Every entry is painted unselected before the selected one is painted over, so the previous
  // selection needs no erasing of its own.
  for (int i = 1; i <= kEntryCount; ++i) {
    WriteAt(x, y + i, MenuItems[i], ega ? kEdgeAttr : kEntryAttr);
    WriteAt(x + 1, y + i, MenuItems[i].substr(1, kEntryWidth), kEntryAttr);
  }
  const std::string& item = MenuItems[selected];
  if (ega) {
    // Ragged stone ends in red round the entry's word in bright white on red.
    WriteAt(x + 1, y + selected, "\xE3" + std::string(kEntryWidth - 2, ' ') + "\xE6", kStoneMarkAttr);
    // The stone ends take the entry's first and last column, which are blank in each entry; the 12
    // columns between them just hold "Introducción".
    WriteAt(x + 2, y + selected, item.substr(2, kEntryWidth - 2), kSelectedAttr);
  } else {
    WriteAt(x + 1, y + selected, item.substr(1, kEntryWidth), kSelectedAttr);
  }
}

}  // namespace

void PrepareMenu() {
  if (HasEgaDisplay()) {
    MenuItems[0] = "\x83" + Blocks(kEntryWidth) + "\xDB\x84\x85";
    MenuItems[1] = Framed(0xDB, Entry(0), 0xE4);
    MenuItems[2] = Framed(0xE5, Entry(1), 0xEA);
    MenuItems[3] = Framed(0xE1, Entry(2), 0xE2);
    MenuItems[4] = Framed(0xE5, Entry(3), 0xEA);
    MenuItems[5] = "\x88" + Blocks(kEntryWidth) + "\xDB\x86\x87";
  } else {
    MenuItems[0] = Blocks(kEntryWidth + 2);
    for (int i = 1; i <= kEntryCount; ++i) MenuItems[i] = Framed(' ', Entry(static_cast<size_t>(i - 1)), ' ');
    MenuItems[5] = Blocks(kEntryWidth + 2);
  }
}

MenuChoice Menu(int column, int row) {
  int selected = EntryNumber(MenuStart);
  std::optional<platform::WaitingFor> menu;
  for (;;) {
    Draw(column, row, selected);
    if (menu) {
      menu->Update(Offered(column, row, selected));
    } else {
      menu.emplace(Offered(column, row, selected));
    }
    const auto choice = static_cast<MenuChoice>(selected);
    for (ScreenObserver* observer : ScreenObservers()) observer->MenuShown(EntryWords(), choice);
    // Letters share these codes with the arrows: H moves up and P down.
    switch (ReadKeyCode()) {
      case platform::kScanUp:
        selected = selected == 1 ? kEntryCount : selected - 1;
        break;
      case platform::kScanDown:
        selected = selected == kEntryCount ? 1 : selected + 1;
        break;
      case platform::kKeyEnter:
        return choice;
      default:
        break;
    }
  }
}

}  // namespace console
