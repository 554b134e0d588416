#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/TouchFeed.h"
#include "platform/sdl/AssetFile.h"
#include "platform/sdl/DamageTracker.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/Platform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindowState.h"
#include "platform/sdl/ViewMapping.h"
#include "platform/sdl/WindowManager.h"

namespace zuka {

namespace {

// The mouse's finger for the touch feed; a touch screen's fingers come with ids of their own.
constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();

// A pad's A as a key of the focus: the keyboard's keys are their scancodes, each pad's A
// a number below them, so that only the button that pressed can release.
int padKey(SDL_JoystickID pad) { return -1 - static_cast<int>(pad); }

// How long a frame may spend readying the pictures of a screen fading in.
constexpr double kPrepareSeconds = 0.003;

// True when the renderer's OpenGL driver draws on the CPU.
bool drawsOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string driver(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
    if (driver.find(soft) != std::string::npos) return true;
  return false;
}

SDL_Renderer* softwareRenderer(SDL_Window* window) {
  // The software framebuffer goes to the screen as it is, not through an OpenGL texture
  // (SDL's default on X11), unless the environment says otherwise.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The renderer `choice` asks for. A driver named in SDL_RENDER_DRIVER is SDL's to honour.
// Where no GPU device exists, OpenGL could only run on the CPU, so it is not even tried;
// where one does, a driver that still draws on the CPU (a virtual display) is replaced.
// SDL's video drivers that put windows on no screen.
bool showsNothing(const std::string& driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

SDL_Renderer* createRenderer(SDL_Window* window, RendererChoice choice, bool vsync) {
  const Uint32 accelerated = SDL_RENDERER_ACCELERATED | (vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u);
  const char* forced = std::getenv("SDL_RENDER_DRIVER");
  if (forced && *forced) {
    if (std::string(forced) == "software") return softwareRenderer(window);
    choice = RendererChoice::Gpu;
  }
  choice = platformRendererChoice(choice);
  if (choice == RendererChoice::Software) return softwareRenderer(window);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, accelerated);
  if (r && choice == RendererChoice::Auto && drawsOnTheCpu(r)) {
    SDL_DestroyRenderer(r);
    return softwareRenderer(window);
  }
  return r ? r : SDL_CreateRenderer(window, -1, 0);
}

}  // namespace

SdlWindow::SdlWindow(WindowOptions options, Diagnostics& diagnostics)
    : diagnostics_(diagnostics), options_(std::move(options)) {
  // Read when the window is made; a value the user set stands.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", options_.appId.c_str(), 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options_.appId.c_str(), 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    diagnostics_.warn(std::string("the window cannot be opened: no video (") + SDL_GetError() + ")");
    return;
  }
  // When no display answers (none set, or its server turned the game away), SDL goes on to
  // a driver whose windows nobody sees, and the game would play on unseen for ever. Such a
  // driver serves only a run that asked for one by name (the tests do).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver && !(asked && *asked) && showsNothing(driver)) {
    diagnostics_.warn(std::string("the window cannot be opened: no display could be reached (SDL fell back to its ") +
                      driver + " driver; is DISPLAY or WAYLAND_DISPLAY set?)");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return;
  }
  videoReady_ = true;
  // Gamepads are a help, not a need: without them the keys and the mouse still play.
  gamepadsReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!gamepadsReady_) diagnostics_.warn(std::string("gamepads cannot be used (") + SDL_GetError() + ")");
  auto state = std::make_unique<State>();
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
  // Full screen is entered once the window is open (below), so that it has a windowed
  // size and place to come back to.
  const SDL_Rect place = platformWindowPlace(options_, flags);
  state->window = SDL_CreateWindow(options_.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (!state->window) {
    diagnostics_.warn(std::string("the window cannot be opened (") + SDL_GetError() + ")");
    return;
  }
  prepareLoop();
  SDL_Renderer* r = createRenderer(state->window, options_.renderer, options_.vsync);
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
  state->canvasKeepsPixels = platformKeepsScreenPixels();
  state->windowOpenAt = msSinceLaunch();
  if (!options_.iconFile.empty()) {
    // Read and decoded through the same checks as every picture of the game.
    std::string why;
    const std::optional<std::string> bytes = readAssetFile(options_.iconFile, AssetKind::Picture, why);
    SDL_Surface* icon = bytes ? decodePicture(*bytes, why) : nullptr;
    if (icon) {
      SDL_SetWindowIcon(state->window, icon);
      SDL_FreeSurface(icon);
    } else {
      diagnostics_.warn("the window's icon " + options_.iconFile + " cannot be read (" + why + ")");
    }
  }
  state_ = std::move(state);
  if (options_.fullscreen) setFullscreen(true);
}

SdlWindow::~SdlWindow() {
  endLoop();
  state_.reset();
  if (gamepadsReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Size SdlWindow::frameSize() const {
  if (state_) return state_->renderer->outputSize();
  return {static_cast<float>(options_.width), static_cast<float>(options_.height)};
}

bool SdlWindow::isFullscreen() const {
  return state_ && (state_->ownFullscreen || (SDL_GetWindowFlags(state_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
}

void SdlWindow::setFullscreen(bool fullscreen) {
  if (!state_ || fullscreen == isFullscreen()) return;
  State& s = *state_;
  SDL_Window* w = s.window;
  if (s.ownFullscreen) {
    SDL_SetWindowBordered(w, SDL_TRUE);
    SDL_SetWindowSize(w, s.windowed.w, s.windowed.h);
    SDL_SetWindowPosition(w, s.windowed.x, s.windowed.y);
    s.ownFullscreen = false;
    return;
  }
  if (fullscreen && !hasWindowManager(w)) {
    SDL_Rect screen{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w)), &screen) == 0) {
      SDL_GetWindowPosition(w, &s.windowed.x, &s.windowed.y);
      SDL_GetWindowSize(w, &s.windowed.w, &s.windowed.h);
      SDL_SetWindowBordered(w, SDL_FALSE);
      SDL_SetWindowPosition(w, screen.x, screen.y);
      SDL_SetWindowSize(w, screen.w, screen.h);
      s.ownFullscreen = true;
      return;
    }
  }
  if (fullscreen) s.maximisedBeforeFullscreen = (SDL_GetWindowFlags(w) & SDL_WINDOW_MAXIMIZED) != 0;
  if (SDL_SetWindowFullscreen(w, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    diagnostics_.warn(std::string("full screen could not be ") + (fullscreen ? "entered" : "left") + " (" +
                      SDL_GetError() + ")");
    return;
  }
  if (!fullscreen && s.maximisedBeforeFullscreen) SDL_MaximizeWindow(w);
}

std::vector<Color4B> SdlWindow::shownPixels(int& width) const {
  width = 0;
  if (!state_ || !state_->firstFrameShown) return {};
  const Size out = state_->renderer->outputSize();
  const int w = static_cast<int>(out.width), h = static_cast<int>(out.height);
  std::vector<Uint32> argb(static_cast<std::size_t>(w) * h);
  if (argb.empty() ||
      SDL_RenderReadPixels(state_->renderer->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) != 0)
    return {};
  std::vector<Color4B> pixels(argb.size());
  for (std::size_t i = 0; i < argb.size(); ++i) {
    const Uint32 p = argb[i];
    pixels[i] = {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
                 static_cast<std::uint8_t>(p >> 24)};
  }
  width = w;
  return pixels;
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
        switch (e.key.keysym.scancode) {
          case SDL_SCANCODE_F11:
            if (!e.key.repeat) setFullscreen(!isFullscreen());
            break;
          // A held arrow repeats, as it does in any list.
          case SDL_SCANCODE_LEFT: director.moveFocus(FocusMove::Left); break;
          case SDL_SCANCODE_RIGHT: director.moveFocus(FocusMove::Right); break;
          case SDL_SCANCODE_UP: director.moveFocus(FocusMove::Up); break;
          case SDL_SCANCODE_DOWN: director.moveFocus(FocusMove::Down); break;
          case SDL_SCANCODE_TAB:
            director.moveFocus((e.key.keysym.mod & KMOD_SHIFT) ? FocusMove::Previous : FocusMove::Next);
            break;
          case SDL_SCANCODE_RETURN:
          case SDL_SCANCODE_KP_ENTER:
          case SDL_SCANCODE_SPACE:
            if (!e.key.repeat) director.pressFocused(e.key.keysym.scancode);
            break;
          default: break;
        }
        break;
      case SDL_KEYUP:
        switch (e.key.keysym.scancode) {
          case SDL_SCANCODE_ESCAPE:
          case SDL_SCANCODE_BACKSPACE:
          case SDL_SCANCODE_AC_BACK: director.dispatchKeyReleased(Key::Back); break;
          case SDL_SCANCODE_RETURN:
          case SDL_SCANCODE_KP_ENTER:
          case SDL_SCANCODE_SPACE: director.releaseFocused(e.key.keysym.scancode); break;
          default: break;
        }
        break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
      case SDL_CONTROLLERAXISMOTION: handleGamepad(director, e); break;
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

void SdlWindow::handleGamepad(Director& director, const SDL_Event& e) {
  std::vector<State::Pad>& pads = state_->pads;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For a pad plugged in before the window opened too: SDL reports it once here.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (std::none_of(pads.begin(), pads.end(), [id](const State::Pad& p) { return p.id == id; }))
          pads.push_back({c, id});
        else
          SDL_GameControllerClose(c);
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      std::erase_if(pads, [&](const State::Pad& p) {
        if (p.id != e.cdevice.which) return false;
        SDL_GameControllerClose(p.controller);
        return true;
      });
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: director.moveFocus(FocusMove::Left); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: director.moveFocus(FocusMove::Right); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: director.moveFocus(FocusMove::Up); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: director.moveFocus(FocusMove::Down); break;
        case SDL_CONTROLLER_BUTTON_A: director.pressFocused(padKey(e.cbutton.which)); break;
        default: break;
      }
      break;
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) director.releaseFocused(padKey(e.cbutton.which));
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) director.dispatchKeyReleased(Key::Back);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) break;
      auto pad = std::find_if(pads.begin(), pads.end(), [&](const State::Pad& p) { return p.id == e.caxis.which; });
      State::Pad none{nullptr, e.caxis.which};
      State::Pad& p = pad != pads.end() ? *pad : none;
      const bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
      int& lean = x ? p.leanX : p.leanY;
      // A push past half way is one move; the stick must come most of the way back
      // before it counts again, so that a wobbling stick does not move twice.
      const int value = e.caxis.value;
      const int now = value > 16000 ? 1 : value < -16000 ? -1 : std::abs(value) < 8000 ? 0 : lean;
      if (now != 0 && now != lean) {
        // The stick's y grows downwards.
        director.moveFocus(x ? (now > 0 ? FocusMove::Right : FocusMove::Left)
                             : (now > 0 ? FocusMove::Down : FocusMove::Up));
      }
      lean = now;
      break;
    }
    default: break;
  }
}

bool SdlWindow::runFrame(Director& director, double dt) {
  if (!state_) return false;
  const Uint64 began = SDL_GetPerformanceCounter();
  const double uploadedBefore = state_->renderer->uploadSeconds();
  handleEvents(director);
  if (quitting_) return false;
  if (callbacks_.frame) callbacks_.frame();
  director.step(std::max(dt, 0.0));
  State& s = *state_;
  // A screen fading in gets its pictures ready before it shows, a few each frame.
  if (const Scene* incoming = director.incomingScene(); incoming && !background_) {
    s.incoming.clear();
    s.incoming.visibleSize = director.visibleSize();
    appendDrawList(*incoming, s.incoming, AffineTransform::identity(), 255);
    const ViewMapping mapping = ViewMapping::of(director).fittedTo(director.frameSize(), s.renderer->outputSize());
    if (s.software) s.renderer->setDirectTarget(SDL_GetWindowSurface(s.window));
    s.renderer->prepare(s.incoming, mapping, kPrepareSeconds);
  }
  s.drewLast = !background_ && s.drawChanges(director);
  if (s.drewLast && callbacks_.drawn) {
    FrameReport report;
    report.workMs = static_cast<double>(SDL_GetPerformanceCounter() - began) * 1000.0 /
                    static_cast<double>(SDL_GetPerformanceFrequency());
    report.uploadMs = (s.renderer->uploadSeconds() - uploadedBefore) * 1000.0;
    report.quads = static_cast<int>(s.list.quads.size());
    for (const PixelRect& r : s.rects) report.damaged += static_cast<long long>(r.w) * r.h;
    callbacks_.drawn(report);
  }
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

}  // namespace zuka
