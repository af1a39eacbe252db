// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <vector>

#include "hosts/picture/screen_picture.h"
#include "platform/text_screen.h"

namespace hosts {

// A screen as the picture shows it: its cells, font and cursor, and whether
// the blinking cursor is in its on phase.
struct ShownScreen {
  platform::TextScreen screen;
  bool cursor_on = false;
};

// The cells whose pixels differ between `before` and `after`: those whose
// character or attribute changed, and the cells the cursor leaves or
// reaches, appears on or disappears from. Each run of rows with changes is
// one area, as wide as the changes in it reach; another font changes every
// cell. Nothing before: the whole screen. Empty when the pixels are the same.
std::vector<CellArea> ChangedAreas(const ShownScreen* before, const ShownScreen& after);

}  // namespace hosts
