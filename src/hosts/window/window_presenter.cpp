// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_presenter.h"

#include <SDL.h>

#include <array>
#include <string_view>
#include <utility>

#include "hosts/window/sdl_handles.h"
#include "hosts/window/surface_presenter.h"
#include "hosts/window/texture_presenter.h"

namespace hosts {
namespace {

// OpenGL drawn by the processor names itself so (Mesa's rasterizers,
// Apple's and others' fallbacks).
bool RasterizedBySoftware(std::string_view gl_renderer) {
  constexpr std::array<std::string_view, 5> kSoftware = {"llvmpipe", "softpipe", "swrast", "Software", "SWR"};
  for (std::string_view name : kSoftware) {
    if (gl_renderer.find(name) != std::string_view::npos) return true;
  }
  return false;
}

// Whether `renderer` draws with the processor: SDL's software renderer, or
// an OpenGL one whose context, current since the renderer made it, names a
// software rasterizer.
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  const std::string_view name = info.name;
  if (name == "software") return true;
  if (!name.starts_with("opengl")) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* gl_renderer = get_string ? get_string(kGlRenderer) : nullptr;
  return gl_renderer && RasterizedBySoftware(reinterpret_cast<const char*>(gl_renderer));
}

SdlHandle<SDL_Renderer> MakeRenderer(SDL_Window* window) { return Opened(SDL_CreateRenderer(window, -1, 0)); }

}  // namespace

std::unique_ptr<WindowPresenter> OpenPresenter(SDL_Window* window, PresentationPath wanted,
                                               bool integer_scale) {
  if (wanted == PresentationPath::Texture) {
    return OpenTexturePresenter(MakeRenderer(window), integer_scale);
  }
  if (wanted == PresentationPath::Automatic) {
    SdlHandle<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, 0));
    if (renderer && !DrawsInSoftware(renderer.get())) {
      return OpenTexturePresenter(std::move(renderer), integer_scale);
    }
  }
  // A window has no surface of its own while a renderer draws it.
  if (std::unique_ptr<WindowPresenter> surface = OpenSurfacePresenter(window, integer_scale)) {
    return surface;
  }
  if (wanted == PresentationPath::WindowSurface) FailToOpenWindow();
  return OpenTexturePresenter(MakeRenderer(window), integer_scale);
}

}  // namespace hosts
