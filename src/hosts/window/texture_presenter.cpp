// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/texture_presenter.h"

#include <utility>

#include "hosts/picture/picture_placement.h"

namespace hosts {
namespace {

// Keeps a copy of the picture in a texture and has the renderer stretch it over the window. Show
// uploads the whole screen or the changed cells, then clears, copies the full texture and
// presents; cells not uploaded come from earlier frames.
class TexturePresenter : public WindowPresenter {
 public:
  TexturePresenter(SdlHandle<SDL_Renderer> renderer, bool integer_scale)
      : renderer_(std::move(renderer)),
        texture_(Opened(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, kPictureWidthPx, kPictureHeightPx))),
        integer_scale_(integer_scale) {
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  }

  // The renderer keeps the texture's pixels but not the window's: every
  // frame draws the whole window again.
  void Show(std::span<const uint32_t> picture, std::span<const CellArea> changed, bool whole) override {
    if (whole) {
      Upload(picture, kWholeScreen);
    } else {
      for (const CellArea& area : changed) Upload(picture, area);
    }
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    int width = 0;
    int height = 0;
    // Asked at each frame in output pixels, which can outnumber window units on a high-density
    // display, so a resize needs no other handling here.
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const PixelArea place = PlacePicture(width, height, integer_scale_);
    const SDL_Rect target{place.x, place.y, place.width, place.height};
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
    SDL_RenderPresent(renderer_.get());
  }

  PresentationPath Path() const override { return PresentationPath::Texture; }

 private:
  void Upload(std::span<const uint32_t> picture, CellArea area) {
    const PixelArea pixels = PixelsOf(area);
    const SDL_Rect rect{pixels.x, pixels.y, pixels.width, pixels.height};
    // The source pointer starts at the area's first pixel, but the pitch stays that of a full
    // picture row. With 8 x 14 cells in a picture 640 wide, column 2 of row 1 starts at index 14 *
    // 640 + 16 = 8976.
    SDL_UpdateTexture(texture_.get(), &rect, &picture[rect.y * kPictureWidthPx + rect.x],
                      kPictureWidthPx * 4);
  }

  // Declared before the texture, which is created from it and, by reverse order of destruction, is
  // released first.
  SdlHandle<SDL_Renderer> renderer_;
  SdlHandle<SDL_Texture> texture_;
  const bool integer_scale_;
};

}  // namespace

std::unique_ptr<WindowPresenter> OpenTexturePresenter(SdlHandle<SDL_Renderer> renderer, bool integer_scale) {
  return std::make_unique<TexturePresenter>(std::move(renderer), integer_scale);
}

}  // namespace hosts
