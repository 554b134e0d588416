// The browser's side of the window: the page owns the loop, calling a frame at each of
// its animation frames, and says when it is hidden and shown again, and when its GPU
// context is lost and given back.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlWindowState.h"

namespace zuka {

namespace {
constexpr const char* kCanvas = "#canvas";  // the page's, which SDL draws into
}  // namespace

// The browser's side of the loop: each animation frame steps the game by the time since
// the last one, and the page's visibility is the background and foreground.
struct BrowserLoop {
  static void frame(void* arg) {
    auto& w = *static_cast<SdlWindow*>(arg);
    // Not running yet, or with no renderer since the GPU context came back.
    if (!w.browserDirector_ || !w.state_ || !w.state_->renderer) return;
    const double now = emscripten_get_now();
    const double dt = (now - w.browserLastFrameMs_) / 1000.0;
    w.browserLastFrameMs_ = now;
    const bool more = w.runFrame(*w.browserDirector_, dt);
    if (more && w.callbacks_.spare && w.state_)
      w.callbacks_.spare((emscripten_get_now() - now) / 1000.0, w.state_->drewLast);
    const double spent = emscripten_get_now() - now;
    SdlWindow::FrameCost& cost = w.frameCost_;
    ++cost.frames;
    cost.totalMs += spent;
    cost.worstMs = std::max(cost.worstMs, spent);
    if (cost.firstShownAtMs < 0 && w.state_ && w.state_->firstFrameShown) cost.firstShownAtMs = emscripten_get_now();
    if (!more) {
      w.browserDirector_ = nullptr;
      emscripten_cancel_main_loop();
    }
  }

  static EM_BOOL visibility(int, const EmscriptenVisibilityChangeEvent* event, void* arg) {
    auto& w = *static_cast<SdlWindow*>(arg);
    if (!w.browserDirector_ || !w.state_) return EM_FALSE;
    if (event->hidden) {
      w.enterBackground(*w.browserDirector_);
    } else if (!w.browserScreenLost_) {
      comeBack(w);
    }
    return EM_FALSE;
  }

  static void comeBack(SdlWindow& w) {
    w.enterForeground();
    w.state_->damage.invalidate();
    // The time spent away is not played: the next frame is one frame later.
    w.browserLastFrameMs_ = emscripten_get_now() - w.browserDirector_->frameInterval() * 1000.0;
  }

  // Without this event's default prevented the browser never gives the context back.
  // Until it does, nothing can be drawn: the game waits as it does in the background.
  static EM_BOOL contextLost(int, const void*, void* arg) {
    auto& w = *static_cast<SdlWindow*>(arg);
    w.browserScreenLost_ = true;
    if (w.browserDirector_ && w.state_) w.enterBackground(*w.browserDirector_);
    return EM_TRUE;
  }

  // Every texture, buffer and shader of the old context is gone with it: the renderer is
  // made anew, and each picture is uploaded again when next drawn, from its kept or
  // refilled pixels (see SdlTexture).
  static EM_BOOL contextRestored(int, const void*, void* arg) {
    auto& w = *static_cast<SdlWindow*>(arg);
    if (!w.state_ || !w.browserScreenLost_) return EM_FALSE;
    SdlWindow::State& s = *w.state_;
    // Ending the renderer deletes its GL context, and emscripten then drops every event
    // handler on the canvas, SDL's touches and mouse among them: they are kept.
    EM_ASM({
      if (typeof JSEvents == 'object') {
        Module.zukaKeptHandlers = JSEvents.removeAllHandlersOnTarget;
        JSEvents.removeAllHandlersOnTarget = function(){};
      }
    });
    s.target = nullptr;  // went with the renderer
    s.renderer.reset();
    const Uint32 vsync = w.options_.vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u;
    SDL_Renderer* r = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!r) r = SDL_CreateRenderer(s.window, -1, 0);
    EM_ASM({
      if (Module.zukaKeptHandlers) JSEvents.removeAllHandlersOnTarget = Module.zukaKeptHandlers;
      Module.zukaKeptHandlers = undefined;
    });
    if (!r) {
      w.diagnostics_.warn(std::string("the screen could not be drawn again after the browser gave back its GPU (") +
                          SDL_GetError() + ")");
      EM_ASM({
        if (Module.zukaScreenFailed) Module.zukaScreenFailed();
      });
      return EM_FALSE;
    }
    s.renderer = std::make_unique<SdlRenderer>(r);
    s.canvasKeepsPixels = platformKeepsScreenPixels();
    s.damage.invalidate();
    w.browserScreenLost_ = false;
    EmscriptenVisibilityChangeEvent visibility{};
    if (w.browserDirector_ && emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS &&
        !visibility.hidden)
      comeBack(w);
    return EM_FALSE;
  }
};

SDL_Rect platformWindowPlace(const WindowOptions& options, Uint32) {
  return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, options.width), std::max(1, options.height)};
}

bool platformKeepsScreenPixels() {
  // A canvas whose WebGL pixels stay from one frame to the next (the page asks for it) is
  // redrawn only where something changed; one that the browser clears after each frame
  // would need the whole frame kept in a texture and copied, and binding that texture
  // waits for the browser to finish drawing the frame before.
  EmscriptenWebGLContextAttributes canvas{};
  return emscripten_webgl_get_context_attributes(emscripten_webgl_get_current_context(), &canvas) ==
             EMSCRIPTEN_RESULT_SUCCESS &&
         canvas.preserveDrawingBuffer;
}

void SdlWindow::prepareLoop() {
  // The loop must exist before the renderer, which sets its timing; it idles until run().
  emscripten_set_main_loop_arg(&BrowserLoop::frame, this, 0, 0);
  browserLoopSet_ = true;
}

void SdlWindow::endLoop() {
  if (browserLoopSet_) {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_cancel_main_loop();
  }
}

void SdlWindow::run(Director& director) {
  if (!state_) return;
  state_->loopStartAt = msSinceLaunch();
  browserDirector_ = &director;
  browserLastFrameMs_ = emscripten_get_now() - director.frameInterval() * 1000.0;
  emscripten_set_visibilitychange_callback(this, EM_FALSE, &BrowserLoop::visibility);
  emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE, &BrowserLoop::contextLost);
  emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, &BrowserLoop::contextRestored);
}

void SdlWindow::run(Director&, LoopClock&) {}

}  // namespace zuka
