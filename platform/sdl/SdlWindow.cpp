#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/TouchFeed.h"
#include "platform/sdl/DamageTracker.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/ViewMapping.h"

namespace zuka {

namespace {

// The mouse's finger for the touch feed; a touch screen's fingers come with ids of their own.
constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();

// Start-up timing for bench/measure-window, which sets ZUKA_LAUNCHED_AT_NS to the wall
// clock in nanoseconds just before it starts the game: the milliseconds since then.
double msSinceLaunch() {
  const char* launched = std::getenv("ZUKA_LAUNCHED_AT_NS");
  if (!launched) return -1;
  const auto now =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return static_cast<double>(now - std::atoll(launched)) / 1e6;
}

#ifndef __EMSCRIPTEN__
// True when only input or a timed call-back can change the picture: no action runs on
// any node (a delay counts, as something follows it), and no scene change is under way.
bool isStill(const Director& director, std::vector<Node*>& nodes) {
  Scene* scene = director.runningScene();
  if (!scene || director.isInTransition() || director.hasPendingReplacement()) return scene == nullptr;
  nodes.clear();
  collectNodes(*scene, nodes);
  return std::none_of(nodes.begin(), nodes.end(), [](const Node* n) { return n->numberOfRunningActions() > 0; });
}

// The longest a still scene waits for input when no timed call-back is due at all.
constexpr double kLongestWaitSeconds = 1.0;
#endif

}  // namespace

struct SdlWindow::State {
  SDL_Window* window = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  bool vsync = false;
  // The software renderer draws into the window's own surface, which keeps its pixels
  // between frames; the others draw into `target`, a texture kept for that.
  bool software = false;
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
  // The mouse (while its left button is down) and each finger of a touch screen, on
  // their way to the director; made with the first frame's director.
  std::optional<TouchFeed> feed;

  ~State() {
    if (target) SDL_DestroyTexture(target);
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
  }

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

  // Draws what changed since the last frame and shows it; false when nothing had.
  bool drawChanges(const Director& director) {
    director.buildDrawList(list);
    const Size out = renderer->outputSize();
    const int w = static_cast<int>(out.width), h = static_cast<int>(out.height);
    SDL_Renderer* r = renderer->renderer();
    if (!software && !targetFailed && (!target || w != targetWidth || h != targetHeight)) {
      if (target) SDL_DestroyTexture(target);
      target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      targetFailed = target == nullptr;
      targetWidth = w;
      targetHeight = h;
      damage.invalidate();
    }
    const bool keepsPixels = software || target;
    if (!keepsPixels) damage.invalidate();
    const ViewMapping mapping = ViewMapping::of(director).fittedTo(director.frameSize(), out);
    rects = damage.update(list, mapping, w, h);
    if (rects.empty()) return false;
    if (software) {
      renderer->drawRects(list, mapping, rects);
      // Only the changed rectangles go to the screen, not the whole surface.
      SDL_RenderFlush(r);
      std::vector<SDL_Rect> shown;
      shown.reserve(rects.size());
      for (const PixelRect& p : rects) shown.push_back({p.x, p.y, p.w, p.h});
      if (SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size())) != 0) SDL_RenderPresent(r);
      return true;
    }
    if (target) {
      SDL_SetRenderTarget(r, target);
      renderer->drawRects(list, mapping, rects);
      SDL_SetRenderTarget(r, nullptr);
      SDL_RenderCopy(r, target, nullptr, nullptr);
    } else {
      renderer->draw(list, mapping);
    }
    SDL_RenderPresent(r);
    return true;
  }

  Vec2 fingerWorld(const Director& director, float nx, float ny) const {
    const Size out = renderer->outputSize();
    return director.frameToWorld(framePixel(director, {nx * out.width, ny * out.height}));
  }
};

// The browser's side of the loop: each animation frame steps the game by the time since
// the last one, and the page's visibility is the background and foreground.
struct BrowserLoop {
#ifdef __EMSCRIPTEN__
  static void frame(void* arg) {
    auto& w = *static_cast<SdlWindow*>(arg);
    if (!w.browserDirector_) return;  // not running yet
    const double now = emscripten_get_now();
    const double dt = (now - w.browserLastFrameMs_) / 1000.0;
    w.browserLastFrameMs_ = now;
    const bool more = w.runFrame(*w.browserDirector_, dt);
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
#endif
};

SdlWindow::SdlWindow(WindowOptions options, Diagnostics& diagnostics)
    : diagnostics_(diagnostics), options_(std::move(options)) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    diagnostics_.warn(std::string("the window cannot be opened: no video (") + SDL_GetError() + ")");
    return;
  }
  videoReady_ = true;
  auto state = std::make_unique<State>();
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  state->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(1, options_.width), std::max(1, options_.height), flags);
  if (!state->window) {
    diagnostics_.warn(std::string("the window cannot be opened (") + SDL_GetError() + ")");
    return;
  }
#ifdef __EMSCRIPTEN__
  // The loop must exist before the renderer, which sets its timing; it idles until run().
  emscripten_set_main_loop_arg(&BrowserLoop::frame, this, 0, 0);
  browserLoopSet_ = true;
#endif
  const Uint32 wanted = SDL_RENDERER_ACCELERATED | (options_.vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u);
  SDL_Renderer* r = SDL_CreateRenderer(state->window, -1, wanted);
  if (!r) r = SDL_CreateRenderer(state->window, -1, 0);
  if (!r) {
    diagnostics_.warn(std::string("the window has no renderer (") + SDL_GetError() + ")");
    return;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) == 0) {
    state->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    state->software = info.name && std::string(info.name) == "software";
    // Its pictures go to the screen without SDL_RenderPresent, which is where SDL would
    // have waited for the next frame.
    if (state->software) state->vsync = false;
  }
  state->renderer = std::make_unique<SdlRenderer>(r);
  state->windowOpenAt = msSinceLaunch();
  state_ = std::move(state);
}

SdlWindow::~SdlWindow() {
#ifdef __EMSCRIPTEN__
  if (browserLoopSet_) {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_cancel_main_loop();
  }
#endif
  state_.reset();
  if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Size SdlWindow::frameSize() const {
  if (state_) return state_->renderer->outputSize();
  return {static_cast<float>(options_.width), static_cast<float>(options_.height)};
}

bool SdlWindow::isFullscreen() const {
  return state_ && (SDL_GetWindowFlags(state_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::setFullscreen(bool fullscreen) {
  if (!state_) return;
  if (SDL_SetWindowFullscreen(state_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    diagnostics_.warn(std::string("full screen could not be ") + (fullscreen ? "entered" : "left") + " (" +
                      SDL_GetError() + ")");
  }
}

void SdlWindow::enterBackground(Director& director) {
  if (background_) return;
  State& s = *state_;
  // A touch cut off by leaving must not stay held; the scene is told it ended badly.
  s.feedFor(director).cancelAll();
  background_ = true;
  if (callbacks_.background) callbacks_.background();
}

void SdlWindow::enterForeground() {
  if (!background_) return;
  background_ = false;
  if (callbacks_.foreground) callbacks_.foreground();
}

void SdlWindow::handleEvents(Director& director) {
  State& s = *state_;
  TouchFeed& feed = s.feedFor(director);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (!quitting_ && callbacks_.quit) callbacks_.quit();
        quitting_ = true;
        break;
      // Touch screens also fake mouse events; their fingers are handled on their own.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          feed.down(kMouse, s.mouseWorld(director, e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) feed.move(kMouse, s.mouseWorld(director, e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          feed.up(kMouse, s.mouseWorld(director, e.button.x, e.button.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const Vec2 at = s.fingerWorld(director, e.tfinger.x, e.tfinger.y);
        if (e.type == SDL_FINGERDOWN)
          feed.down(e.tfinger.fingerId, at);
        else if (e.type == SDL_FINGERUP)
          feed.up(e.tfinger.fingerId, at);
        else
          feed.move(e.tfinger.fingerId, at);
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) setFullscreen(!isFullscreen());
        break;
      case SDL_KEYUP:
        if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE ||
            e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
          director.dispatchKeyReleased(Key::Back);
        }
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) enterBackground(director);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) enterForeground();
        // The window's pixels may have been lost or resized: the next frame draws all.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
          s.damage.invalidate();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: s.damage.invalidate(); break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND: enterBackground(director); break;
      case SDL_APP_DIDENTERFOREGROUND: enterForeground(); break;
      default: break;
    }
  }
}

bool SdlWindow::runFrame(Director& director, double dt) {
  if (!state_) return false;
  handleEvents(director);
  if (quitting_) return false;
  if (callbacks_.frame) callbacks_.frame();
  director.step(std::clamp(dt, 0.0, kMaxStep));
  State& s = *state_;
  s.drewLast = !background_ && s.drawChanges(director);
  if (s.drewLast && !s.firstFrameShown) {
    s.firstFrameShown = true;
    if (s.windowOpenAt >= 0) {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(s.renderer->renderer(), &info);
      std::fprintf(stderr, "startup: window open %.1f ms, game launched %.1f ms, first frame shown %.1f ms (%s)\n",
                   s.windowOpenAt, s.loopStartAt, msSinceLaunch(), info.name ? info.name : "?");
    }
  }
  return !quitting_;
}

void SdlWindow::run(Director& director) {
  if (!state_) return;
  state_->loopStartAt = msSinceLaunch();
#ifdef __EMSCRIPTEN__
  browserDirector_ = &director;
  browserLastFrameMs_ = emscripten_get_now() - director.frameInterval() * 1000.0;
  emscripten_set_visibilitychange_callback(this, EM_FALSE, &BrowserLoop::visibility);
#else
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  for (;;) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = static_cast<double>(now - last) / ticks;
    last = now;
    if (!runFrame(director, dt)) break;
    if (background_) {
      // Nothing is drawn in the background; wait for an event instead of spinning.
      SDL_WaitEventTimeout(nullptr, 100);
    } else if (!state_->drewLast && isStill(director, state_->nodes)) {
      // Nothing moves: sleep until input comes or the next timed call-back is due. The
      // next step still sees the true time elapsed.
      const double due = std::min(director.secondsUntilNextCall(), kLongestWaitSeconds);
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(due * 1000)));
    } else if (!state_->vsync || !state_->drewLast) {
      // Until the next frame is due, only input can change anything; it wakes us at once.
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
      const double wait = director.frameInterval() - spent;
      if (wait > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000));
    }
  }
#endif
}

}  // namespace zuka
