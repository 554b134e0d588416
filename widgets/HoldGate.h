#pragma once
// The hold-to-open parental gate: a picture with a row of five timer lights, shown next
// to a link while the finger that touched the link stays down. The lights fill one by
// one, 0.2 s apart, and 0.1 s after the last, 0.9 s after the start, the gate
// completes: what it guards may open. Lifting that finger stops the gate, whichever
// screen hears the lift, or none (a lift inside another finger's input lock still
// counts), and so does a cancel: a touch the system cut off (the app sent to the
// background and back) is no hold, or a child could open the page with a tap and a
// trip away. Moving the finger, even off the link, does not stop it. A new start
// abandons a running gate and begins again from the first light.
//
// The gate is its picture: a sprite whose lower-left corner is its position, hidden
// while no gate runs, with the lights as its children. The screen that owns it adds it,
// places it next to the touched link before each start, and says what completing does;
// the gate only times. Everything runs on the frame loop as actions of the picture, so
// stopping the picture's actions is what cancels it.

#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/Director.h"
#include "platform/core/Services.h"
#include "platform/core/Sprite.h"

namespace zuka {

using TimerFills = std::array<Sprite*, 5>;

// The finger (or key) that started a gate, as the director knows it. The gate watches it
// itself, so that its end stops the gate whichever way it reached the screen, or if it
// never did.
struct GateFinger {
  const Director* director = nullptr;
  std::uint64_t touch = 0;  // the touch's serial; 0 for none, and then nothing is watched

  static GateFinger of(const Director& director, const Touch& touch) {
    return {&director, director.touchSerial(touch.id)};
  }
  bool ended() const { return director && director->touchEnded(touch); }
};

class HoldGate : public Sprite {
 public:
  // The picture "hold for 2 sec.png" at (-25, 121), hidden, with five rims
  // "czasomierz_obwodka.png" 28 apart from x 26 at height `rimsY` of the picture, each
  // holding its fill "czasomierz_wypelnienie.png", hidden.
  HoldGate(Assets& assets, float rimsY);

  // Shows the gate and lights its first light now, the others after it, watching
  // `finger`: at each later light and before completing, a finger that has ended stops
  // the gate instead. `complete` runs once the lights have filled; it decides whether the
  // gate is then stopped. Lights left lit by an abandoned gate stay lit until a stop.
  void start(GateFinger finger, std::function<void()> complete);
  // Cancels a running gate and hides its lights, then its picture; safe when nothing
  // runs.
  void stop();

  const TimerFills& fills() const { return fills_; }
  // How many lights are lit.
  int litFills() const;

 private:
  TimerFills fills_{};
};

}  // namespace zuka
