// The desktop's side of the window: the loop that runs frames until the window closes,
// sleeping while nothing moves (the renderer a desktop offers is PlatformDesktop.cpp's).

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlWindowState.h"
#include "platform/sdl/WindowManager.h"

namespace zuka {

namespace {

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

// A window with this much room to spare fits with any window manager's frame; one with
// less asks the manager how thick its frame will be, and waits this long for the answer
// at the most (openbox answers within a few milliseconds).
constexpr int kRoomForAnyFrame = 64;
constexpr int kFrameAnswerMs = 100;

class SdlLoopClock : public LoopClock {
 public:
  double seconds() override { return static_cast<double>(SDL_GetPerformanceCounter()) / ticks_; }
  void waitForEvent(double seconds) override {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
  }

 private:
  double ticks_ = static_cast<double>(SDL_GetPerformanceFrequency());
};

}  // namespace

bool platformKeepsScreenPixels() { return false; }

SDL_Rect platformWindowPlace(const WindowOptions& options, Uint32 flags) {
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, options.width),
                 std::max(1, options.height)};
  // A centred window opens on the first display.
  SDL_Rect room{};
  if (!options.fitDisplay || SDL_GetDisplayUsableBounds(0, &room) != 0) return place;
  // The desktop's scale and its window manager's frame are asked through a window of the
  // same kind that is never shown; the game's own then opens where it will stay, since a
  // window manager places a window it has not shown yet as it sees fit.
  SDL_Window* asked = SDL_CreateWindow("", 0, 0, place.w, place.h, flags | SDL_WINDOW_HIDDEN);
  if (!asked) return place;
  const float scale = desktopScale(asked);
  const SDL_Point most{static_cast<int>(std::lround(static_cast<float>(place.w) * scale)),
                       static_cast<int>(std::lround(static_cast<float>(place.h) * scale))};
  WindowBorders frame;
  const SDL_Point unframed = largestPortraitWindow(most, {room.w, room.h}, frame);
  if (unframed.x + kRoomForAnyFrame > room.w || unframed.y + kRoomForAnyFrame > room.h)
    frame = framePlannedFor(asked, kFrameAnswerMs);
  SDL_DestroyWindow(asked);
  const SDL_Point size = largestPortraitWindow(most, {room.w, room.h}, frame);
  // The place asked for is the frame's, which the window's inside sits in.
  return {room.x + (room.w - frame.left - frame.right - size.x) / 2,
          room.y + (room.h - frame.top - frame.bottom - size.y) / 2, size.x, size.y};
}

void SdlWindow::prepareLoop() {}

void SdlWindow::endLoop() {}

void SdlWindow::run(Director& director) {
  SdlLoopClock clock;
  run(director, clock);
}

void SdlWindow::run(Director& director, LoopClock& clock) {
  if (!state_) return;
  state_->loopStartAt = msSinceLaunch();
  double last = clock.seconds();
  for (;;) {
    const double now = clock.seconds();
    const double dt = now - last;
    last = now;
    if (!runFrame(director, dt)) break;
    if (background_) {
      // Nothing is drawn in the background; wait for an event instead of spinning.
      clock.waitForEvent(0.1);
    } else if (!state_->drewLast && isStill(director, state_->nodes)) {
      // Nothing moves: sleep until input comes or the next timed call-back is due. The
      // next step still sees the true time elapsed.
      clock.waitForEvent(std::min(director.secondsUntilNextCall(), kLongestWaitSeconds));
    } else if (!state_->vsync || !state_->drewLast) {
      // Until the next frame is due, only input can change anything; it wakes us at once.
      const double wait = director.frameInterval() - (clock.seconds() - now);
      if (wait > 0.001) clock.waitForEvent(wait);
    }
  }
}

}  // namespace zuka
