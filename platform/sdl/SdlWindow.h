#pragma once
// The desktop window and its frame loop. Each frame it turns the window's events into
// the director's touches and keys, steps the director by the real time elapsed, draws
// the scene and presents it. The host decides what going to the background, coming
// back and quitting mean, through call-backs. The frame keeps the pixel size it had at
// launch, which the game's layout is computed from; if the window later changes size,
// that frame is fitted into it, centred, and touches are mapped back the same way.
// Everything here runs on the thread that made the window.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Director.h"
#include "platform/core/Services.h"

namespace zuka {

struct WindowOptions {
  std::string title = "Zuka";
  int width = 405;  // in window points; the frame may have more pixels on a dense screen
  int height = 720;
  bool resizable = false;
  bool fullscreen = false;
  bool vsync = true;
};

// What the host does at the loop's turning points; any may be left empty.
struct WindowCallbacks {
  std::function<void()> background;  // the window was minimised or the app sent away
  std::function<void()> foreground;  // it is shown again
  std::function<void()> quit;        // the user closed the window; the loop ends after it
  std::function<void()> frame;       // once a frame, before the director steps
};

class SdlWindow {
 public:
  // The longest step one frame makes, so a stall does not jump the game ahead.
  static constexpr double kMaxStep = 0.25;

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

  // Runs frames until the window is closed or quit is requested.
  void run(Director& director);
  // One frame stepped by `dt` seconds (clamped to kMaxStep); false once the loop should
  // end. run() is this in a loop with the real elapsed time.
  bool runFrame(Director& director, double dt);
  // Ends the loop after the current frame; does not call the quit call-back.
  void requestQuit() { quitting_ = true; }

  bool isFullscreen() const;
  void setFullscreen(bool fullscreen);
  bool isInBackground() const { return background_; }

 private:
  struct State;
  void handleEvents(Director& director);
  void enterBackground(Director& director);
  void enterForeground();

  Diagnostics& diagnostics_;
  WindowOptions options_;
  WindowCallbacks callbacks_;
  std::unique_ptr<State> state_;  // null when the window could not be opened
  bool videoReady_ = false;
  bool quitting_ = false;
  bool background_ = false;
};

}  // namespace zuka
