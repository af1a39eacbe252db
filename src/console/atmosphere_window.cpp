#include "console/atmosphere_window.h"

#include <string>

#include "console/direct_video.h"

namespace console {
namespace {

template <size_t N>
uint8_t RandomEntry(const std::array<uint8_t, N>& table) {
  return table[platform::Random(static_cast<int>(N))];
}

}  // namespace

void LoadConsoleFont() {
  platform::Randomize();
  platform::SetTextMode();
  if (HasEgaDisplay()) platform::Screen().font = platform::ScreenFont::Program;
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
  if (border_mode_ == BorderWall) {
    WriteAt(1, row, std::string(1, static_cast<char>(RandomEntry(kLeftWallGlyphs))),
            Settings.BorderAttr);
  } else if (border_mode_ == BorderTop) {
    WriteAt(1, row, std::string(1, static_cast<char>(kFrameTopLeft)), Settings.BorderAttr);
  }
}

void AtmosphereWindow::DrawRightBorder() {
  const int row = platform::ConsoleRow();
  if (border_mode_ == BorderWall) {
    std::string stone(1, static_cast<char>(RandomEntry(kRightWallGlyphs)));
    WriteAt(bounds_.right - 3, row, stone + "  ", Settings.BorderAttr);
  } else if (border_mode_ == BorderTop) {
    WriteAt(bounds_.right - 2, row, std::string(kFrameTopRight.begin(), kFrameTopRight.end()),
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
  Rumble();
  NewLine();
  const int row = platform::ConsoleRow();
  size_t d = static_cast<size_t>(platform::Random(static_cast<int>(kAtmosGroundPattern.size())));
  // The rubble covers both wall stones of its row; the two columns after
  // the right stone stay black.
  for (int column = 1; column <= (bounds_.right - bounds_.left) - 1; ++column) {
    FillCells(column, row, 1, kAtmosGroundPattern[d], 0x07);
    d = (d + 1) % kAtmosGroundPattern.size();
  }
}

}  // namespace console
