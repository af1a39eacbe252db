// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/surface_presenter.h"

#include <SDL.h>

#include <optional>
#include <vector>

#include "hosts/window/picture_scaler.h"

namespace hosts {
namespace {

// Scales the picture on the processor into the window's surface and asks SDL to show what was
// rewritten. Show fetches the surface, renews the scaler when the size differs, then passes the
// full placement or each changed cell to Write, which scales in place or by way of converted_.
// Cells left out of a partial frame keep the pixels an earlier frame put on the surface.
class SurfacePresenter : public WindowPresenter {
 public:
  SurfacePresenter(SDL_Window* window, bool integer_scale) : window_(window), integer_scale_(integer_scale) {}

  void Show(std::span<const uint32_t> picture, std::span<const CellArea> changed, bool whole) override {
    // A window that changed its size has a new surface.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    // The scaler serves one output size. On the first frame, or after a resize, the surface holds
    // nothing placed for the new scaler, so the frame becomes whole even if the caller passed
    // false.
    if (!scaler_ || scaler_->OutputWidth() != surface->w || scaler_->OutputHeight() != surface->h) {
      scaler_.emplace(surface->w, surface->h, integer_scale_);
      whole = true;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    if (whole) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
      Write(surface, picture, scaler_->Placement());
    } else {
      rects_.clear();
      for (const CellArea& area : changed) {
        const PixelArea out = scaler_->OutputOf(PixelsOf(area));
        Write(surface, picture, out);
        rects_.push_back(SDL_Rect{out.x, out.y, out.width, out.height});
      }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole) {
      SDL_UpdateWindowSurface(window_);
    } else if (!rects_.empty()) {
      SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    }
  }

  PresentationPath Path() const override { return PresentationPath::WindowSurface; }

 private:
  // Scales straight into a surface of 32-bit pixels in the picture's own
  // order; into a buffer converted to the surface's pixels otherwise.
  void Write(SDL_Surface* surface, std::span<const uint32_t> picture, PixelArea area) {
    // A negative width would become a huge size_t in the resize below.
    if (area.width <= 0 || area.height <= 0) return;
    // The pitch counts bytes: with 4-byte pixels and a pitch of 2560, x 10 and y 2 start at 2 *
    // 2560 + 10 * 4 = 5160.
    auto* origin = static_cast<uint8_t*>(surface->pixels) + area.y * surface->pitch +
                   area.x * surface->format->BytesPerPixel;
    const uint32_t format = surface->format->format;
    // RGB888 has the same layout with its top byte unused, so the picture's alpha does no harm
    // there.
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
      scaler_->Scale(picture, area, reinterpret_cast<uint32_t*>(origin), surface->pitch / 4);
      return;
    }
    converted_.resize(static_cast<size_t>(area.width) * area.height);
    scaler_->Scale(picture, area, converted_.data(), area.width);
    SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_ARGB8888, converted_.data(), area.width * 4,
                      format, origin, surface->pitch);
  }

  SDL_Window* const window_;
  const bool integer_scale_;
  std::optional<PictureScaler> scaler_;
  std::vector<SDL_Rect> rects_;
  std::vector<uint32_t> converted_;
};

}  // namespace

std::unique_ptr<WindowPresenter> OpenSurfacePresenter(SDL_Window* window, bool integer_scale) {
  // SDL would otherwise draw the surface through a renderer, the whole
  // window at every update.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Must follow the hint, which SDL reads when it creates the window's surface.
  if (!SDL_GetWindowSurface(window)) return nullptr;
  return std::make_unique<SurfacePresenter>(window, integer_scale);
}

}  // namespace hosts
