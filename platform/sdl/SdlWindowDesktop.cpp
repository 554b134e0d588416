// The desktop's side of the window: the loop that runs frames until the window closes,
// sleeping while nothing moves (the renderer a desktop offers is PlatformDesktop.cpp's).

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlWindowState.h"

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
