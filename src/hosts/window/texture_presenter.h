// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <memory>

#include "hosts/window/sdl_handles.h"
#include "hosts/window/window_presenter.h"

namespace hosts {

// The picture in a streaming texture, of which only the changed cells are
// uploaded, drawn by `renderer` onto the whole window at each frame.
std::unique_ptr<WindowPresenter> OpenTexturePresenter(SdlHandle<SDL_Renderer> renderer, bool integer_scale);

}  // namespace hosts
