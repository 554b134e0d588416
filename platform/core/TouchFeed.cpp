/*
 * A call that reports a touch first finds the finger in fingers_, then updates that list, and
 * dispatches to the director last, so a handler that calls back into the feed already sees the new
 * state. Lifting and cancelling share end, and differ just in the phase and in where the touch is
 * placed.
 */
#include "platform/core/TouchFeed.h"

#include <algorithm>

namespace zuka {

TouchFeed::Finger* TouchFeed::find(std::int64_t finger) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [finger](const Finger& f) { return f.finger == finger; });
  return it == fingers_.end() ? nullptr : &*it;
}

bool TouchFeed::isDown(std::int64_t finger) const {
  return std::any_of(fingers_.begin(), fingers_.end(), [finger](const Finger& f) { return f.finger == finger; });
}

bool TouchFeed::down(std::int64_t finger, Vec2 at) {
  if (find(finger)) return false;
  // Takes the smallest free id: with 0 and 2 held, the search stops at 1.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
  fingers_.push_back({finger, id, at});
  director_.dispatchTouches(TouchPhase::Began, {{id, at}});
  return true;
}

bool TouchFeed::move(std::int64_t finger, Vec2 at) {
  Finger* f = find(finger);
  if (!f) return false;
  f->at = at;
  director_.dispatchTouches(TouchPhase::Moved, {{f->id, at}});
  return true;
}

bool TouchFeed::end(std::int64_t finger, TouchPhase phase, const Vec2* at) {
  Finger* f = find(finger);
  if (!f) return false;
  // Copied before the erase, after which f no longer points at this finger.
  const Touch touch{f->id, at ? *at : f->at};
  fingers_.erase(fingers_.begin() + (f - fingers_.data()));
  director_.dispatchTouches(phase, {touch});
  return true;
}

bool TouchFeed::up(std::int64_t finger, Vec2 at) { return end(finger, TouchPhase::Ended, &at); }

bool TouchFeed::cancel(std::int64_t finger) { return end(finger, TouchPhase::Cancelled, nullptr); }

void TouchFeed::cancelAll() {
  Touches held;
  for (const Finger& f : fingers_) held.push_back({f.id, f.at});
  fingers_.clear();
  if (!held.empty()) director_.dispatchTouches(TouchPhase::Cancelled, held);
}

}  // namespace zuka
