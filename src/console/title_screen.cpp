// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/title_screen.h"

#include <string>

#include "console/cursor_shapes.h"
#include "console/direct_video.h"
#include "console/screen_observer.h"
#include "console/sound_effects.h"
#include "console/title_texts.h"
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
void ShowLine(int column, int row, const std::string& cp437) {
  RevealText(column, row, kGrey, cp437);
  platform::WaitMs(100);
  WriteAt(column, row, cp437, kBrightWhite);
}

void ShowLineAlone(int column, int row, std::string_view utf8, uint32_t shown_ms) {
  ShowLine(column, row, platform::Cp437FromUtf8(utf8));
  platform::WaitMs(shown_ms);
  Clear();
}

}  // namespace

void RevealText(int column, int row, uint8_t attr, std::string_view cp437) {
  for (uint8_t dot : kRevealStages) {
    WriteAt(column, row, std::string(cp437.size(), static_cast<char>(dot)), attr);
    platform::WaitMs(kRevealStageMs);
  }
  WriteAt(column, row, cp437, attr);
  TellLineShown(std::string(cp437));
}

void TitleScreen() {
  HideCursor();
  platform::ConsoleSetColors(platform::ConsoleAttr() % 16, 0);
  Clear();
  platform::WaitMs(1000);

  const std::string epigraph[] = {platform::Cp437FromUtf8(kEpigraphFirstLine),
                                  platform::Cp437FromUtf8(kEpigraphSecondLine)};
  for (int half = 0; half < 2; ++half) {
    WriteAt(25, 10 + half, epigraph[half], kGrey);
    TellLineShown(epigraph[half]);
  }
  platform::WaitMs(1500);
  RevealText(46, 13, kGrey, platform::Cp437FromUtf8(kEpigraphAttribution));
  platform::WaitMs(3500);
  Clear();
  platform::WaitMs(2000);

  ShowLineAlone(32, 12, kPresenterLine, 1500);
  ShowLineAlone(40, 12, kConjunctionLine, 700);
  ShowLineAlone(38, 12, kCoPresenterLine, 1000);
  ShowLineAlone(36, 12, kPresentationLine, 1000);
  platform::WaitMs(1000);

  ShowLine(27, 12, platform::Cp437FromUtf8(kGameTitleLine));
  FanfareSound();
  platform::WaitMs(1000);

  // The cursor is still at the top-left corner (direct writes leave it
  // alone), so deleting its row lifts the whole screen by one row.
  platform::ConsoleDeleteLine();
  const std::string subtitle = platform::Cp437FromUtf8(kSubtitleLine);
  RevealText(28, 12, kRed, subtitle);
  ThudSound();
  platform::WaitMs(100);
  WriteAt(28, 12, subtitle, kRed);
  platform::WaitMs(1000);

  for (int lift = 0; lift < 3; ++lift) {
    platform::ConsoleDeleteLine();
    platform::WaitMs(100);
  }
}

}  // namespace console
