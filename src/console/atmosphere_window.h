// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "console/screen_window.h"

namespace console {

// The stones at the two sides of a wall row, one drawn at random for each.
inline constexpr std::array<uint8_t, 20> kLeftWallGlyphs = {0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB,
                                                            0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xE1,
                                                            0xE3, 0xE3, 0xE5, 0xE1, 0xE3, 0xE5};
inline constexpr std::array<uint8_t, 20> kRightWallGlyphs = {0xDB, 0xDB, 0xDB, 0xDB, 0xEA, 0xEA, 0xEA,
                                                             0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xE2, 0xE2,
                                                             0xE4, 0xE4, 0xE4, 0xE6, 0xE6, 0xE6};
// The row of rubble a scene change leaves, repeated from a random start.
inline constexpr std::array<uint8_t, 30> kAtmosGroundPattern = {
    0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8D, 0xDB, 0x8D, 0x8E, 0x8C, 0x8F, 0x90, 0xDB, 0xDB, 0x8E,
    0x8B, 0x8C, 0x8D, 0x8E, 0x90, 0xDB, 0x8D, 0x8E, 0x8D, 0x8E, 0x8B, 0x8C, 0x8D, 0x8E, 0x8C};
// The rounded top of the tablet: one piece on the left, two on the right.
inline constexpr uint8_t kFrameTopLeft = 0x83;
inline constexpr std::array<uint8_t, 2> kFrameTopRight = {0x84, 0x85};

// Seeds the random generator, sets the 80x25 colour text mode and, on an
// EGA-class display, shows the console font.
void LoadConsoleFont();
bool HasEgaDisplay();
// The game window for this display: the stone tablet where the program's
// font can be shown, the plain window elsewhere.
std::unique_ptr<ScreenWindow> MakeWindow(platform::WindowRect bounds);

// The game window framed as a stone tablet: every row has a rough stone at
// each side, a paragraph begins with the rounded top of the tablet, and a
// scene change leaves a row of rubble before the tablet scrolls away.
class AtmosphereWindow : public ScreenWindow {
 public:
  explicit AtmosphereWindow(platform::WindowRect bounds);

  void DrawLeftBorder() override;
  void DrawRightBorder() override;
  void BlankLine() override;
  void LeadIn() override;
  void DrawGroundLine() override;
  // Before the right stone and its two blanks.
  int LastTextColumn() const override { return Width() - 3; }
};

}  // namespace console
