// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// SDL's window objects owned by the window host, and its one failure.
namespace hosts {

[[noreturn]] inline void FailToOpenWindow() {
  throw std::runtime_error(std::string("no se puede abrir la ventana: ") + SDL_GetError());
}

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
