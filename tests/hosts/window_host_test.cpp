// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "hosts/picture/picture_placement.h"
#include "hosts/picture/screen_picture.h"
#include "hosts/picture/standard_font.h"
#include "png_picture.h"
#include "temporary_folder.h"

namespace {

using hosts::kCellHeightPx;
using hosts::kCellWidthPx;
using hosts::kPalette;
using hosts::kPictureHeightPx;
using hosts::kPictureWidthPx;
using platform::Cell;
using platform::KeyEvent;
using testing_support::Picture;
using testing_support::ReadPng;

constexpr int kGlyphBytes = 256 * kCellHeightPx;

// The console font in the tests: every glyph a full block but for its top
// row, so that it differs from the adapter's at a glance.
std::vector<uint8_t> TestConsoleFont() {
  std::vector<uint8_t> font(kGlyphBytes, 0xFF);
  for (int code = 0; code < 256; ++code) font[code * kCellHeightPx] = 0x00;
  return font;
}

// What the window shows: what its renderer drew, or its surface.
Picture ReadWindow(uint32_t window_id) {
  SDL_Window* window = SDL_GetWindowFromID(window_id);
  Picture picture;
  if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
    SDL_GetRendererOutputSize(renderer, &picture.width, &picture.height);
    picture.pixels.resize(picture.width * picture.height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                         picture.width * 4);
    return picture;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  picture.width = surface->w;
  picture.height = surface->h;
  picture.pixels.resize(picture.width * picture.height);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(), picture.width * 4);
  return picture;
}

void PushKey(SDL_Keycode sym) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = sym;
  SDL_PushEvent(&event);
}

void PushText(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
  SDL_PushEvent(&event);
}

// The window host on SDL's dummy video driver, which draws into memory.
class WindowHostTest : public ::testing::Test {
 protected:
  WindowHostTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  hosts::WindowOptions Options() {
    hosts::WindowOptions options;
    options.mute = true;
    options.integer_scale = true;
    options.screenshot_file = screenshot;
    return options;
  }

  // A known screen: two letters in colours on black, a stone of the
  // console font, no cursor.
  static platform::TextScreen KnownScreen(platform::ScreenFont font) {
    platform::TextScreen screen;
    screen.cells.fill(Cell{' ', 0x00});
    screen.At(0, 0) = Cell{'M', 0x1E};
    screen.At(79, 24) = Cell{'x', 0xC7};
    screen.At(10, 5) = Cell{0xDB, 0x0A};
    screen.cursor_shape = platform::CursorShape::Hidden;
    screen.font = font;
    return screen;
  }

  // The picture's pixel (x, y) as it appears in `picture`, placed there
  // with whole-pixel steps.
  static uint32_t PicturePixel(const Picture& picture, int x, int y) {
    const hosts::PixelArea place = hosts::PlacePicture(picture.width, picture.height, true);
    const int across = place.width / kPictureWidthPx;
    const int down = place.height / kPictureHeightPx;
    return picture.At(place.x + x * across + across / 2, place.y + y * down + down / 2);
  }

  // Every pixel of a cell as the font and the 16 colours make it.
  static void ExpectCell(const Picture& picture, const platform::TextScreen& screen,
                         const std::vector<uint8_t>& font, int column, int row, bool placed) {
    const Cell cell = screen.At(column, row);
    for (int y = 0; y < kCellHeightPx; ++y) {
      for (int x = 0; x < kCellWidthPx; ++x) {
        const bool set = font[cell.ch * kCellHeightPx + y] & (0x80 >> x);
        const uint32_t expected = kPalette[set ? cell.attr & 0x0F : cell.attr >> 4];
        const int px = column * kCellWidthPx + x;
        const int py = row * kCellHeightPx + y;
        const uint32_t actual = placed ? PicturePixel(picture, px, py) : picture.At(px, py);
        ASSERT_EQ(actual & 0xFFFFFF, expected & 0xFFFFFF)
            << "cell " << column << "," << row << " pixel " << x << "," << y;
      }
    }
  }

  const testing_support::TemporaryFolder folder{"morvandia-window"};
  const std::string screenshot = (folder / "shot.png").string();
  const std::vector<uint8_t> console_font = TestConsoleFont();
  const std::vector<uint8_t> standard_font{hosts::StandardFont().begin(), hosts::StandardFont().end()};
};

constexpr hosts::PresentationPath kPaths[] = {hosts::PresentationPath::WindowSurface,
                                              hosts::PresentationPath::Texture};

TEST_F(WindowHostTest, TheWindowAndTheScreenshotShowTheCellsInTheFontAndColours) {
  for (auto [path, font] : {std::pair{kPaths[0], platform::ScreenFont::Standard},
                            {kPaths[0], platform::ScreenFont::Console},
                            {kPaths[1], platform::ScreenFont::Standard}}) {
    std::filesystem::remove(screenshot);
    hosts::WindowOptions options = Options();
    options.presentation = path;
    hosts::WindowHost host(options, console_font);
    EXPECT_EQ(host.Presentation(), path);
    const platform::TextScreen screen = KnownScreen(font);
    host.Present(screen);
    PushKey(SDLK_RETURN);
    EXPECT_EQ(host.ReadKey().key, platform::CharKey(platform::kKeyEnter));

    const auto& glyphs = font == platform::ScreenFont::Console ? console_font : standard_font;
    const Picture window = ReadWindow(host.WindowId());
    ASSERT_GT(window.width, 0);
    EXPECT_EQ(window.At(0, 0) & 0xFFFFFF, 0u);  // the black around the picture
    const Picture shot = ReadPng(screenshot);
    ASSERT_EQ(shot.width, kPictureWidthPx);
    ASSERT_EQ(shot.height, kPictureHeightPx);
    for (auto [column, row] : {std::pair{0, 0}, {79, 24}, {10, 5}, {40, 12}}) {
      ExpectCell(window, screen, glyphs, column, row, true);
      ExpectCell(shot, screen, glyphs, column, row, false);
    }
  }
}

// Where nothing drives the window in software its own surface serves.
TEST_F(WindowHostTest, SdlsSoftwareRendererChoosesTheWindowSurface) {
  hosts::WindowOptions options = Options();
  options.screenshot_file.clear();
  hosts::WindowHost host(options, console_font);
  EXPECT_EQ(host.Presentation(), hosts::PresentationPath::WindowSurface);
}

// After the first frame only changes are drawn: a changed cell shows with
// the rest as it was, a window of another size shows everything again, and
// a screen that did not change, or only where nothing shows, presents no
// frame.
TEST_F(WindowHostTest, ChangesAndResizesShowInTheWindowAndNoChangeDrawsNoFrame) {
  for (hosts::PresentationPath path : kPaths) {
    hosts::WindowOptions options = Options();
    options.screenshot_file.clear();
    options.presentation = path;
    hosts::WindowHost host(options, console_font);
    platform::TextScreen screen = KnownScreen(platform::ScreenFont::Standard);
    auto show = [&] {
      const uint64_t frames = host.FramesDrawn();
      host.Present(screen);
      while (host.FramesDrawn() == frames) host.WaitMs(5);
    };
    show();
    screen.At(40, 12) = Cell{'Q', 0x4F};
    screen.At(41, 13) = Cell{0xB2, 0x38};
    show();
    Picture window = ReadWindow(host.WindowId());
    for (auto [column, row] : {std::pair{0, 0}, {79, 24}, {10, 5}, {40, 12}, {41, 13}, {39, 12}}) {
      ExpectCell(window, screen, standard_font, column, row, true);
    }

    SDL_SetWindowSize(SDL_GetWindowFromID(host.WindowId()), 1000, 900);
    screen.At(79, 24) = Cell{'y', 0x2A};
    show();
    window = ReadWindow(host.WindowId());
    EXPECT_EQ(window.width, 1000);
    for (auto [column, row] : {std::pair{0, 0}, {79, 24}, {10, 5}, {40, 12}, {41, 13}}) {
      ExpectCell(window, screen, standard_font, column, row, true);
    }

    const uint64_t frames = host.FramesDrawn();
    host.Present(screen);
    host.WaitMs(50);
    screen.cursor_column = 30;  // the cursor is hidden
    host.Present(screen);
    host.WaitMs(50);
    EXPECT_EQ(host.FramesDrawn(), frames);
  }
}

TEST_F(WindowHostTest, TypedTextAndKeysArriveInOrderAndClosingTheWindowIsABreak) {
  hosts::WindowOptions options = Options();
  options.screenshot_file.clear();
  hosts::WindowHost host(options, console_font);
  PushText("ñé€a");  // the euro sign is not in code page 437
  PushKey(SDLK_LEFT);
  EXPECT_TRUE(host.KeyWaiting());
  for (platform::Key expected : {platform::CharKey(0xA4), platform::CharKey(0x82), platform::CharKey('a'),
                                 platform::ExtendedKey(platform::kScanLeft)}) {
    const KeyEvent event = host.ReadKey();
    EXPECT_EQ(event.kind, KeyEvent::Kind::Key);
    EXPECT_EQ(event.key, expected);
  }
  EXPECT_FALSE(host.KeyWaiting());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(host.ReadKey().kind, KeyEvent::Kind::Break);
  PushKey(SDLK_a);
  SDL_Event ctrl_c{};
  ctrl_c.type = SDL_KEYDOWN;
  ctrl_c.key.keysym.sym = SDLK_c;
  ctrl_c.key.keysym.mod = KMOD_LCTRL;
  SDL_PushEvent(&ctrl_c);
  host.WaitMs(20);  // ends early at the break, which the console then asks for
  EXPECT_TRUE(host.TakeBreak());
  EXPECT_FALSE(host.TakeBreak());
}

}  // namespace
