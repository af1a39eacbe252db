// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "hosts/picture/screen_picture.h"

struct SDL_Window;

namespace hosts {

// How the picture reaches the window: through the window's own surface,
// updated only where it changed, or through a texture that the renderer
// scales onto the whole window at each frame.
enum class PresentationPath { Automatic, WindowSurface, Texture };

// Shows the 640 x 350 picture in a window, placed as PlacePicture places it
// on the window's pixels, the rest black.
class WindowPresenter {
 public:
  virtual ~WindowPresenter() = default;
  // Shows `picture` (row by row). `whole`: the window lost what it showed
  // or changed its size, and is shown afresh; otherwise only the `changed`
  // cells differ from what it shows.
  virtual void Show(std::span<const uint32_t> picture, std::span<const CellArea> changed, bool whole) = 0;
  virtual PresentationPath Path() const = 0;
};

// The presenter `wanted` asks for. Automatic: the window surface when the
// window is drawn in software (SDL's software renderer, or OpenGL that the
// processor rasterizes), where scaling a few cells beats drawing the whole
// window; a texture otherwise, which the graphics card scales. Throws
// std::runtime_error when the window can be drawn neither way.
std::unique_ptr<WindowPresenter> OpenPresenter(SDL_Window* window, PresentationPath wanted,
                                               bool integer_scale);

}  // namespace hosts
