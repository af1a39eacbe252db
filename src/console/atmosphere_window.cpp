// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/atmosphere_window.h"

#include <string>

#include "console/direct_video.h"

namespace console {
namespace {

// Light grey on black, like the stones.
constexpr uint8_t kRubbleAttr = 0x07;

template <size_t N>
uint8_t RandomEntry(const std::array<uint8_t, N>& table) {
  return table[platform::Random(static_cast<int>(N))];
}

}  // namespace

void LoadConsoleFont() {
  platform::Randomize();
  platform::SetTextMode();
  if (HasEgaDisplay()) platform::Screen().font = platform::ScreenFont::Console;
}

bool HasEgaDisplay() { return platform::Display().ega_class; }

std::unique_ptr<ScreenWindow> MakeWindow(platform::WindowRect bounds) {
  if (HasEgaDisplay()) return std::make_unique<AtmosphereWindow>(bounds);
  return std::make_unique<ScreenWindow>(bounds);
}

AtmosphereWindow::AtmosphereWindow(platform::WindowRect bounds) : ScreenWindow(bounds) {
  // The right stone and its two blanks take four columns from the text.
  SetMaxInputLength((bounds.right - bounds.left) - 6);
}

void AtmosphereWindow::DrawLeftBorder() {
  const int row = platform::ConsoleRow();
  if (BorderMode() == BorderWall) {
    WriteAt(1, row, std::string(1, static_cast<char>(RandomEntry(kLeftWallGlyphs))), Settings.BorderAttr);
  } else if (BorderMode() == BorderTop) {
    WriteAt(1, row, std::string(1, static_cast<char>(kFrameTopLeft)), Settings.BorderAttr);
  }
}

void AtmosphereWindow::DrawRightBorder() {
  const int row = platform::ConsoleRow();
  if (BorderMode() == BorderWall) {
    std::string stone(1, static_cast<char>(RandomEntry(kRightWallGlyphs)));
    WriteAt(Bounds().right - 3, row, stone + "  ", Settings.BorderAttr);
  } else if (BorderMode() == BorderTop) {
    WriteAt(Bounds().right - 2, row, std::string(kFrameTopRight.begin(), kFrameTopRight.end()),
            Settings.BorderAttr);
  }
}

// The lead-in already brought the paragraph's rows in.
void AtmosphereWindow::BlankLine() {}

void AtmosphereWindow::LeadIn() {
  SetBorderMode(BorderTop);
  NewLine();
  SetBorderMode(BorderWall);
  NewLine();
  NewLine();
}

void AtmosphereWindow::DrawGroundLine() {
  // The rubble covers both wall stones of its row; the two columns after
  // the right stone stay black.
  DrawGround(kAtmosGroundPattern, Width() - 2, kRubbleAttr);
}

}  // namespace console
