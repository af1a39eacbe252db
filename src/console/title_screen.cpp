// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/title_screen.h"

#include <string>

#include "console/cursor_shapes.h"
#include "console/direct_video.h"
#include "console/edition.h"
#include "console/screen_observer.h"
#include "console/sound_effects.h"
#include "platform/cp437.h"
#include "platform/machine.h"

namespace console {
namespace {

constexpr uint8_t kGrey = 0x07;
constexpr uint8_t kBrightWhite = 0x0F;
constexpr uint8_t kRed = 0x04;

// The dots of growing size that a text passes through before it appears.
constexpr uint8_t kRevealStages[] = {0xFA, 0xF9, 0x07, 0xFE};
constexpr uint32_t kRevealStageMs = 50;

// The background is black from the sequence's first step on.
void Clear() { platform::ConsoleClear(); }

// Reveals the text in grey, then lights it up in bright white.
void ShowLine(int column, int row, const platform::Cp437Text& text) {
  RevealText(column, row, kGrey, text);
  platform::WaitMs(100);
  WriteAt(column, row, text.Bytes(), kBrightWhite);
}

void ShowLineAlone(int column, int row, std::string_view utf8, uint32_t shown_ms) {
  ShowLine(column, row, platform::Cp437Text::FromUtf8(utf8));
  platform::WaitMs(shown_ms);
  Clear();
}

}  // namespace

const TitleLines& EditionTitleLines() {
  return Edition() == Language::English ? kEnglishTitleLines : kSpanishTitleLines;
}

void RevealText(int column, int row, uint8_t attr, const platform::Cp437Text& text) {
  const std::string& bytes = text.Bytes();
  for (uint8_t dot : kRevealStages) {
    WriteAt(column, row, std::string(bytes.size(), static_cast<char>(dot)), attr);
    platform::WaitMs(kRevealStageMs);
  }
  WriteAt(column, row, bytes, attr);
  TellLineShown(bytes);
}

void TitleScreen() {
  const TitleLines& title = EditionTitleLines();
  HideCursor();
  platform::ConsoleSetColors(platform::ConsoleAttr() % 16, 0);
  Clear();
  platform::WaitMs(1000);

  const platform::Cp437Text epigraph[] = {platform::Cp437Text::FromUtf8(title.epigraph_first_line),
                                          platform::Cp437Text::FromUtf8(title.epigraph_second_line)};
  for (int half = 0; half < 2; ++half) {
    WriteAt(25, 10 + half, epigraph[half].Bytes(), kGrey);
    TellLineShown(epigraph[half].Bytes());
  }
  platform::WaitMs(1500);
  RevealText(46, 13, kGrey, platform::Cp437Text::FromUtf8(title.epigraph_attribution));
  platform::WaitMs(3500);
  Clear();
  platform::WaitMs(2000);

  ShowLineAlone(32, 12, title.presenter, 1500);
  ShowLineAlone(40, 12, title.conjunction, 700);
  ShowLineAlone(38, 12, title.co_presenter, 1000);
  ShowLineAlone(36, 12, title.presentation, 1000);
  platform::WaitMs(1000);

  ShowLine(27, 12, platform::Cp437Text::FromUtf8(title.game_title));
  FanfareSound();
  platform::WaitMs(1000);

  // The cursor is still at the top-left corner (direct writes leave it
  // alone), so deleting its row lifts the whole screen by one row.
  platform::ConsoleDeleteLine();
  const platform::Cp437Text subtitle = platform::Cp437Text::FromUtf8(title.subtitle);
  RevealText(28, 12, kRed, subtitle);
  ThudSound();
  platform::WaitMs(100);
  WriteAt(28, 12, subtitle.Bytes(), kRed);
  platform::WaitMs(1000);

  for (int lift = 0; lift < 3; ++lift) {
    platform::ConsoleDeleteLine();
    platform::WaitMs(100);
  }
}

}  // namespace console
