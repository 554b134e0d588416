#pragma once
// The desktop window and its frame loop. Each frame it turns the window's events into
// the director's touches and keys, steps the director by the real time elapsed, draws
// the scene and presents it. The host decides what going to the background, coming
// back and quitting mean, through call-backs. The frame keeps the pixel size it had at
// launch, which the game's layout is computed from; if the window later changes size,
// that frame is fitted into it, centred, and touches are mapped back the same way. A
// frame narrower than the window (the host may give the director a portrait frame in a
// wide window) has plain bars beside it in the draw list's clear colour: nothing the
// scene draws past the frame's edges shows there.
// Keys and gamepads (through SDL's game-controller API, plugged in before or during
// play) move and press the director's focus: arrows, Tab and Shift+Tab, a D-pad and the
// left stick move it; Enter, Space and a gamepad's A press it, held while they are;
// Escape, Backspace, the Android back key and a gamepad's B are the back key.
// Everything here runs on the thread that made the window.
//
// In the browser the page owns the loop: run() hands the frames to the page's animation
// frames and returns at once, so the window and the director must live on after it; a
// hidden page is the background and showing it again the foreground, at the moment the
// page says so (a hidden page gets no frames to notice it in). A page whose GPU context
// the browser takes away (short of memory, its GPU process restarted) is the background
// too until the context is given back; the renderer is then made anew and every picture
// uploaded again.

#include <functional>

union SDL_Event;
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Director.h"
#include "platform/core/Services.h"

namespace zuka {

// Which of SDL's renderers draws the window. A GPU draws fast through OpenGL; without
// one, OpenGL runs on the CPU (Mesa's llvmpipe) and costs several times the CPU and
// memory of SDL's own software framebuffer, which is then the better choice.
enum class RendererChoice {
  Auto,      // the GPU's where there is one, else the software framebuffer
  Software,  // SDL's software framebuffer, always
  Gpu,       // SDL's accelerated renderer (OpenGL), even on a software driver
};

struct WindowOptions {
  std::string title = "Zuka";
  // The window's class on X11 and its app id on Wayland, which desktops match with the
  // desktop entry (StartupWMClass) to show the game's name and icon.
  std::string appId = "org.zuka.Zuka";
  std::string iconFile;  // a picture for the window's icon; empty: none
  int width = 405;       // in window points; the frame may have more pixels on a dense screen
  int height = 720;
  // Opens the window at the largest 9:16 size whose outside (the window manager's frame
  // included) fits the display's usable area, at most width x height times the desktop's
  // scale, centred in that area.
  bool fitDisplay = false;
  bool resizable = false;
  bool fullscreen = false;
  bool vsync = true;
  RendererChoice renderer = RendererChoice::Auto;
};

// One frame that drew, for the host's frame log.
struct FrameReport {
  double workMs = 0;      // its input, update, drawing and showing, on this thread
  double uploadMs = 0;    // of that, pictures handed to the renderer
  int quads = 0;          // in its draw list
  long long damaged = 0;  // pixels redrawn
};

// What the host does at the loop's turning points; any may be left empty.
struct WindowCallbacks {
  std::function<void()> background;               // the window was minimised or the app sent away
  std::function<void()> foreground;               // it is shown again
  std::function<void()> quit;                     // the user closed the window; the loop ends after it
  std::function<void()> frame;                    // once a frame, before the director steps
  std::function<void(const FrameReport&)> drawn;  // after a frame that drew
  // In the browser, after each animation frame: the seconds it took, and whether it
  // drew; what is left of the frame is the host's (the page has no other thread).
  std::function<void(double seconds, bool drew)> spare;
};

// Where the desktop loop reads the time and sleeps. The window's own counts SDL's
// ticks and sleeps until SDL has an event; tests give one whose sleeping moves a fake
// clock on.
class LoopClock {
 public:
  virtual ~LoopClock() = default;
  // Seconds on a clock that never goes back.
  virtual double seconds() = 0;
  // Returns after `seconds`, or sooner when input or a window event comes.
  virtual void waitForEvent(double seconds) = 0;
};

class SdlWindow {
 public:
  // Opens the window; on failure a warning says why and isOpen() is false.
  // `diagnostics` must outlive the window.
  SdlWindow(WindowOptions options, Diagnostics& diagnostics);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool isOpen() const { return state_ != nullptr; }
  // The frame's size in pixels now; ask before the loop starts to lay the game out.
  Size frameSize() const;
  void setCallbacks(WindowCallbacks callbacks) { callbacks_ = std::move(callbacks); }

  // Runs frames until the window is closed or quit is requested (in the browser: see
  // above). Each frame steps the director by the whole time since the last one, sleeps
  // included, so the game's time follows the clock; only the background stands still.
  void run(Director& director);
  // The same on a clock of the caller's (not in the browser); `clock` must outlive it.
  void run(Director& director, LoopClock& clock);
  // One frame stepped by `dt` seconds; false once the loop should end. run() is this in
  // a loop with the real elapsed time.
  bool runFrame(Director& director, double dt);
  // Ends the loop after the current frame; does not call the quit call-back.
  void requestQuit() { quitting_ = true; }

  // In the browser, what the frames cost, for the page's measurements: milliseconds spent
  // in the game's frames since the last reset, and when the first picture was shown (on
  // the page's clock).
  struct FrameCost {
    int frames = 0;
    double totalMs = 0;
    double worstMs = 0;
    double firstShownAtMs = -1;
  };
  const FrameCost& frameCost() const { return frameCost_; }
  void resetFrameCost() { frameCost_ = FrameCost{0, 0, 0, frameCost_.firstShownAtMs}; }

  bool isFullscreen() const;
  // Enters or leaves full screen; leaving gives back the window's size and place from
  // before, with a window manager or without one.
  void setFullscreen(bool fullscreen);
  bool isInBackground() const { return background_; }
  // The window's output as last shown, row by row from the top left (`width` pixels a
  // row); empty before a frame was drawn. For tests.
  std::vector<Color4B> shownPixels(int& width) const;

 private:
  struct State;
  friend struct BrowserLoop;
  void handleEvents(Director& director);
  void handleGamepad(Director& director, const SDL_Event& e);
  void enterBackground(Director& director);
  void enterForeground();
  // What the loop needs once the window is open and before its renderer is made, and
  // its end when the window closes; the desktop's file and the browser's each say.
  void prepareLoop();
  void endLoop();

  Diagnostics& diagnostics_;
  WindowOptions options_;
  WindowCallbacks callbacks_;
  std::unique_ptr<State> state_;  // null when the window could not be opened
  bool videoReady_ = false;
  bool gamepadsReady_ = false;
  bool quitting_ = false;
  bool background_ = false;
  bool browserLoopSet_ = false;          // the page's frames call this window
  Director* browserDirector_ = nullptr;  // the director run() was given, in the browser
  double browserLastFrameMs_ = 0;
  bool browserScreenLost_ = false;  // the page's GPU context is gone: nothing is drawn
  FrameCost frameCost_;
};

}  // namespace zuka
