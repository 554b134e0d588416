#pragma once
// The one way a host turns its fingers into the director's touches, the same for the
// window, the browser and the headless runner. A finger is whatever the host tells apart
// (the mouse, a screen's finger, a script's finger number); it gets the lowest engine id
// no other finger holds when it comes down, and keeps it until it is lifted or
// cancelled. A finger that is already down cannot come down again (a second press is
// dropped, as a mouse gives none), and one that is not down cannot move, lift or be
// cancelled, so the director never hears of a touch twice or of one it never saw begin.

#include <cstdint>
#include <vector>

#include "platform/core/Director.h"

namespace zuka {

class TouchFeed {
 public:
  // `director` must outlive the feed.
  explicit TouchFeed(Director& director) : director_(director) {}

  // Each returns false when the finger was not in a state to do it, and then nothing is sent.
  bool down(std::int64_t finger, Vec2 at);
  bool move(std::int64_t finger, Vec2 at);
  bool up(std::int64_t finger, Vec2 at);
  // Cancelled where the finger was last seen.
  bool cancel(std::int64_t finger);
  // Every finger down is cancelled, in one event: the app is leaving the screen.
  void cancelAll();

  bool isDown(std::int64_t finger) const;

 private:
  struct Finger {
    std::int64_t finger;
    int id;
    Vec2 at;
  };
  Finger* find(std::int64_t finger);
  bool end(std::int64_t finger, TouchPhase phase, const Vec2* at);

  Director& director_;
  std::vector<Finger> fingers_;
};

}  // namespace zuka
