// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <memory>

#include "hosts/window/window_presenter.h"

namespace hosts {

// The picture scaled by the processor into the window's own surface, of
// which only the pixels of the changed cells are scaled and sent to the
// display. Nothing when the window has no surface of its own.
std::unique_ptr<WindowPresenter> OpenSurfacePresenter(SDL_Window* window, bool integer_scale);

}  // namespace hosts
