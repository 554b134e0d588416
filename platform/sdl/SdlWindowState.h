#pragma once
// What the window keeps from frame to frame (the SDL window and renderer, the kept
// picture and its damage, the touch feed, the gamepads, start-up marks), shared by the
// window (SdlWindow.cpp) and the loop that drives it: SdlWindowDesktop.cpp on the
// desktop, SdlWindowBrowser.cpp in the browser, of which CMake builds one. Not for use
// outside the window.

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/TouchFeed.h"
#include "platform/sdl/DamageTracker.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/ViewMapping.h"

namespace zuka {

// Start-up timing for bench/measure-window, which sets ZUKA_LAUNCHED_AT_NS to the wall
// clock in nanoseconds just before it starts the game: the milliseconds since then.
inline double msSinceLaunch() {
  const char* launched = std::getenv("ZUKA_LAUNCHED_AT_NS");
  if (!launched) return -1;
  const auto now =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return static_cast<double>(now - std::atoll(launched)) / 1e6;
}

// The window's pixels that show the frame, fitted and centred.
inline PixelRect frameWithin(Size frame, Size output) {
  const FrameFit fit = FrameFit::of(frame, output);
  const int x0 = static_cast<int>(std::lround(fit.offset.x));
  const int x1 = static_cast<int>(std::lround(fit.offset.x + frame.width * fit.scale));
  const int y0 = static_cast<int>(std::lround(fit.offset.y));
  const int y1 = static_cast<int>(std::lround(fit.offset.y + frame.height * fit.scale));
  return PixelRect{x0, y0, x1 - x0, y1 - y0}.clippedTo(static_cast<int>(output.width), static_cast<int>(output.height));
}

// The window's pixels beside a frame that does not fill it: left and right of it, or
// above and below. Empty where the frame reaches the edge.
inline std::array<PixelRect, 2> barsBeside(Size frame, Size output) {
  const PixelRect f = frameWithin(frame, output);
  const int w = static_cast<int>(output.width), h = static_cast<int>(output.height);
  if (f.x > 0 || f.x + f.w < w) return {PixelRect{0, 0, f.x, h}, PixelRect{f.x + f.w, 0, w - f.x - f.w, h}};
  return {PixelRect{0, 0, w, f.y}, PixelRect{0, f.y + f.h, w, h - f.y - f.h}};
}

// Where a window of `flags` opens for `options`, and how large: fitted to the display
// where `options.fitDisplay` asks and the platform has a display to fit (the desktop; a
// browser's page sizes its canvas itself), else centred at the size they give.
SDL_Rect platformWindowPlace(const WindowOptions& options, Uint32 flags);
// True when what is drawn stays on the screen from one frame to the next without a
// texture kept for it (a browser canvas the page made to keep its pixels).
bool platformKeepsScreenPixels();

struct SdlWindow::State {
  SDL_Window* window = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  bool vsync = false;
  // The software renderer draws into the window's own surface, which keeps its pixels
  // between frames, and so does a browser canvas made to keep them; the others draw into
  // `target`, a texture kept for that.
  bool software = false;
  bool canvasKeepsPixels = false;
  SDL_Texture* target = nullptr;
  int targetWidth = 0, targetHeight = 0;
  bool targetFailed = false;
  DamageTracker damage;
  bool drewLast = false;
  std::vector<Node*> nodes;  // reused by isStill()
  std::vector<PixelRect> rects;
  // Start-up marks (milliseconds since launch), reported with the first frame.
  double windowOpenAt = -1, loopStartAt = -1;
  bool firstFrameShown = false;
  DrawList list;
  DrawList incoming;  // of a scene fading in
  // The mouse (while its left button is down) and each finger of a touch screen, on
  // their way to the director; made with the first frame's director.
  std::optional<TouchFeed> feed;
  // Open gamepads, and where each one's left stick leans (-1, 0, 1 on x and y).
  struct Pad {
    SDL_GameController* controller;
    SDL_JoystickID id;
    int leanX = 0, leanY = 0;
  };
  std::vector<Pad> pads;

  ~State() {
    for (const Pad& p : pads) SDL_GameControllerClose(p.controller);
    if (target) SDL_DestroyTexture(target);
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
  }

  // Full screen made by the window itself, for want of a window manager, and the
  // windowed place and size to come back to.
  bool ownFullscreen = false;
  SDL_Rect windowed{};
  // The window was maximised when full screen was entered. Leaving full screen gives
  // back the size from before the maximising, so the window is maximised again over it.
  bool maximisedBeforeFullscreen = false;

  TouchFeed& feedFor(Director& director) {
    if (!feed) feed.emplace(director);
    return *feed;
  }

  // An output pixel as a pixel of the frame the director was made for.
  Vec2 framePixel(const Director& director, Vec2 output) const {
    return FrameFit::of(director.frameSize(), renderer->outputSize()).toFrame(output);
  }

  Vec2 mouseWorld(const Director& director, int x, int y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    const Size out = renderer->outputSize();
    // Mouse positions come in window points, which a dense screen has fewer of than pixels.
    const float sx = ww > 0 ? out.width / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? out.height / static_cast<float>(wh) : 1.0f;
    return director.frameToWorld(framePixel(director, {static_cast<float>(x) * sx, static_cast<float>(y) * sy}));
  }

  // Paints the bars beside the frame in the list's plain colour, within `drawn` (the
  // rectangles just drawn, whose pictures may have spilled past the frame) or whole.
  void paintBars(const Director& director, const std::vector<PixelRect>* drawn) {
    const auto bars = barsBeside(director.frameSize(), renderer->outputSize());
    if (bars[0].empty() && bars[1].empty()) return;
    SDL_Renderer* r = renderer->renderer();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, list.clearColor.r, list.clearColor.g, list.clearColor.b, 255);
    for (const PixelRect& bar : bars) {
      if (bar.empty()) continue;
      if (!drawn) {
        const SDL_Rect all{bar.x, bar.y, bar.w, bar.h};
        SDL_RenderFillRect(r, &all);
        continue;
      }
      for (const PixelRect& d : *drawn) {
        const int x0 = std::max(bar.x, d.x), y0 = std::max(bar.y, d.y);
        const int x1 = std::min(bar.x + bar.w, d.x + d.w), y1 = std::min(bar.y + bar.h, d.y + d.h);
        if (x1 <= x0 || y1 <= y0) continue;
        const SDL_Rect part{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderFillRect(r, &part);
      }
    }
  }

  // Draws what changed since the last frame and shows it; false when nothing had.
  bool drawChanges(const Director& director) {
    director.buildDrawList(list);
    const Size out = renderer->outputSize();
    const int w = static_cast<int>(out.width), h = static_cast<int>(out.height);
    SDL_Renderer* r = renderer->renderer();
    if (!software && !canvasKeepsPixels && !targetFailed && (!target || w != targetWidth || h != targetHeight)) {
      if (target) SDL_DestroyTexture(target);
      target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      targetFailed = target == nullptr;
      targetWidth = w;
      targetHeight = h;
      damage.invalidate();
    }
    const bool keepsPixels = software || canvasKeepsPixels || target;
    if (!keepsPixels) damage.invalidate();
    const ViewMapping mapping = ViewMapping::of(director).fittedTo(director.frameSize(), out);
    // Nothing is drawn into the bars beside the frame but their plain colour, whole, with
    // each whole redraw.
    damage.setFrameArea(frameWithin(director.frameSize(), out));
    rects = damage.update(list, mapping, w, h);
    if (rects.empty()) return false;
    const std::vector<PixelRect>* barsIn = damage.isFull() ? nullptr : &rects;
    if (software) {
      renderer->setDirectTarget(SDL_GetWindowSurface(window));
      renderer->drawRects(list, mapping, rects);
      paintBars(director, barsIn);
      // Only the changed rectangles go to the screen, not the whole surface.
      SDL_RenderFlush(r);
      std::vector<SDL_Rect> shown;
      shown.reserve(rects.size());
      for (const PixelRect& p : rects) shown.push_back({p.x, p.y, p.w, p.h});
      const int updated = barsIn ? SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size()))
                                 : SDL_UpdateWindowSurface(window);
      if (updated != 0) SDL_RenderPresent(r);
      return true;
    }
    if (canvasKeepsPixels) {
      renderer->drawRects(list, mapping, rects);
      paintBars(director, barsIn);
    } else if (target) {
      SDL_SetRenderTarget(r, target);
      renderer->drawRects(list, mapping, rects);
      paintBars(director, barsIn);
      SDL_SetRenderTarget(r, nullptr);
      SDL_RenderCopy(r, target, nullptr, nullptr);
    } else {
      renderer->draw(list, mapping);
      paintBars(director, nullptr);
    }
    SDL_RenderPresent(r);
    return true;
  }

  Vec2 fingerWorld(const Director& director, float nx, float ny) const {
    const Size out = renderer->outputSize();
    return director.frameToWorld(framePixel(director, {nx * out.width, ny * out.height}));
  }
};

}  // namespace zuka
