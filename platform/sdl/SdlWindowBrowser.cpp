// The browser's side of the window: the page owns the loop, calling a frame at each of
// its animation frames, and says when it is hidden and shown again.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlWindowState.h"

namespace zuka {

// The browser's side of the loop: each animation frame steps the game by the time since
// the last one, and the page's visibility is the background and foreground.
struct BrowserLoop {
  static void frame(void* arg) {
    auto& w = *static_cast<SdlWindow*>(arg);
    if (!w.browserDirector_) return;  // not running yet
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
    } else {
      w.enterForeground();
      w.state_->damage.invalidate();
      // The time spent hidden is not played: the next frame is one frame later.
      w.browserLastFrameMs_ = emscripten_get_now() - w.browserDirector_->frameInterval() * 1000.0;
    }
    return EM_FALSE;
  }
};

RendererChoice platformRendererChoice(RendererChoice) {
  return RendererChoice::Gpu;  // the browser's WebGL; its canvas has no other way in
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
    emscripten_cancel_main_loop();
  }
}

void SdlWindow::run(Director& director) {
  if (!state_) return;
  state_->loopStartAt = msSinceLaunch();
  browserDirector_ = &director;
  browserLastFrameMs_ = emscripten_get_now() - director.frameInterval() * 1000.0;
  emscripten_set_visibilitychange_callback(this, EM_FALSE, &BrowserLoop::visibility);
}

void SdlWindow::run(Director&, LoopClock&) {}

}  // namespace zuka
