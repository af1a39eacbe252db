// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// SDL's window objects owned by the window host, and its one failure.
namespace hosts {

// The window could not be opened; what() says why (SDL's own words). The
// host says it in the game's language.
struct WindowFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void FailToOpenWindow() { throw WindowFailure(SDL_GetError()); }

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

template <typename T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

// Owns what SDL made; throws when it made nothing.
template <typename T>
SdlHandle<T> Opened(T* made) {
  if (!made) FailToOpenWindow();
  return SdlHandle<T>(made);
}

}  // namespace hosts
