/*
 * Turns random draws into timed input events and hands out, before a frame, those whose time has
 * come. beforeFrame() switches between tidy and chaotic spells; in a chaotic one, once the queue
 * is empty, plan() draws one gesture with keys or with touches. The planners append to planned_ in
 * whatever order suits them, and plan() then sorts the queue by time, because beforeFrame() looks
 * just at its front. The choices all come from the one engine random_, so adding, dropping or
 * reordering a draw changes the input that follows for a seed.
 */
#include "reliability/MonkeyInput.h"

#include <algorithm>

namespace zuka {

namespace {
// Also the shortest gap between a press and its release, so that at 60 frames a second the two
// fall in different frames.
constexpr double kFrame = 1.0 / 60.0;
const char* const kCallbacks[] = {"volumeOn", "volumeOff", "saveShareCallback"};

// Every drawn node that a finger could aim at.
void collect(const Node& node, std::vector<const Node*>& into) {
  // A hidden node takes its whole subtree out of reach; one without size is passed over below, but
  // its children still count.
  if (!node.isVisible()) return;
  const Size s = node.contentSize();
  if (s.width > 0 && s.height > 0) into.push_back(&node);
  for (const auto& child : node.children()) collect(*child, into);
}
}  // namespace

// The standard fixes the engine's numbers but not those of the distributions, so another standard
// library may give other input for the same seed.
MonkeyInput::MonkeyInput(std::uint32_t seed) : random_(seed) {}

void MonkeyInput::touch(double at, TouchPhase phase, int id, Vec2 p) {
  MonkeyEvent e;
  e.phase = phase;
  e.touches = {{id, p}};
  planned_.push_back({at, e});
}

Vec2 MonkeyInput::somewhere(const Scene* scene, Size visible) {
  if (scene && chance(0.75)) {
    std::vector<const Node*> nodes;
    collect(*scene, nodes);
    // With an empty list, size() - 1 would wrap round to a huge index.
    if (!nodes.empty()) {
      const Node* n = nodes[std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(random_)];
      const Size s = n->contentSize();
      // Keeps away from the node's edges: 20 to 80 across a width of 100. The braces fix the order
      // of the two draws, x before y.
      return n->convertToWorldSpace(
          {static_cast<float>(uniform(0.2, 0.8)) * s.width, static_cast<float>(uniform(0.2, 0.8)) * s.height});
    }
  }
  // Anywhere, a little beyond the edges too.
  return {static_cast<float>(uniform(-20, visible.width + 20)), static_cast<float>(uniform(-20, visible.height + 20))};
}

void MonkeyInput::key(double at, MonkeyEvent::Kind kind, int which, FocusMove move) {
  MonkeyEvent e;
  e.kind = kind;
  e.key = which;
  e.move = move;
  planned_.push_back({at, e});
}

void MonkeyInput::planKeys(const Scene* scene, double now, Size visible) {
  using K = MonkeyEvent::Kind;
  auto anyMove = [this] { return static_cast<FocusMove>(std::uniform_int_distribution<int>(0, 5)(random_)); };
  // A few moves first, quick ones, to carry the focus somewhere.
  double at = now;
  for (int n = std::uniform_int_distribution<int>(0, 6)(random_); n > 0; --n) {
    key(at, K::Move, 0, anyMove());
    at += uniform(kFrame, 0.15);
  }
  const int holder = std::uniform_int_distribution<int>(0, 2)(random_);
  // Held often long enough for the parental gate.
  const double hold = chance(0.3) ? uniform(kFrame, 0.5) : uniform(0.5, 1.6);
  key(at, K::KeyDown, holder, {});
  for (int n = std::uniform_int_distribution<int>(0, 4)(random_); n > 0; --n) {
    // Reaches 0.3 s past the hold, so some of these come after the holder's release: with a hold
    // of 0.5 s the offset runs up to 0.8 s.
    const double during = at + uniform(0, hold + 0.3);
    const double pick = uniform(0, 1);
    if (pick < 0.6) {
      key(during, K::Move, 0, anyMove());
    } else if (pick < 0.8) {
      // Another key pressed and let go, or let go without a press.
      const int other = (holder + std::uniform_int_distribution<int>(1, 2)(random_)) % 3;
      // One or two steps on from the holder, modulo 3, is never the holder itself: 2 + 1 gives 0.
      if (chance(0.5)) key(during, K::KeyDown, other);
      key(during + uniform(kFrame, 0.4), K::KeyUp, other);
    } else {
      // Aimed at the scene as it is drawn now, at planning; by the time the finger lands the node
      // may have moved or gone.
      const Vec2 p = somewhere(scene, visible);
      const int finger = std::uniform_int_distribution<int>(0, 2)(random_);
      touch(during, TouchPhase::Began, finger, p);
      touch(during + uniform(kFrame, 0.6), chance(0.2) ? TouchPhase::Cancelled : TouchPhase::Ended, finger, p);
    }
  }
  key(at + hold, K::KeyUp, holder);
}

void MonkeyInput::plan(const Scene* scene, double now, Size visible) {
  if (chance(0.25))
    planKeys(scene, now, visible);
  else
    planTouches(scene, now, visible);
  // Stable, so that events planned for the same moment keep the order in which they were appended.
  std::stable_sort(planned_.begin(), planned_.end(), [](const Planned& x, const Planned& y) { return x.at < y.at; });
}

void MonkeyInput::planTouches(const Scene* scene, double now, Size visible) {
  const double r = uniform(0, 1);
  const int finger = std::uniform_int_distribution<int>(0, 2)(random_);
  auto end = [&](double at, Vec2 p) { touch(at, chance(0.1) ? TouchPhase::Cancelled : TouchPhase::Ended, finger, p); };
  if (r < 0.45) {
    // A tap, a press or a hold long enough for the parental gate.
    const Vec2 p = somewhere(scene, visible);
    // Half are taps of up to 0.1 s, three in ten (0.5 x 0.6) last 0.1 to 0.7 s, and two in ten 0.8
    // to 1.6 s.
    const double hold = chance(0.5) ? uniform(kFrame, 0.1) : chance(0.6) ? uniform(0.1, 0.7) : uniform(0.8, 1.6);
    touch(now, TouchPhase::Began, finger, p);
    end(now + hold, p);
  } else if (r < 0.65) {
    const Vec2 from = somewhere(scene, visible), to = somewhere(scene, visible);
    const double seconds = uniform(0.1, 1.2);
    touch(now, TouchPhase::Began, finger, from);
    const int moves = std::uniform_int_distribution<int>(1, 20)(random_);
    for (int i = 1; i <= moves; ++i) {
      // Runs up to exactly 1, so the last move lands on the end point: four moves give 0.25, 0.5,
      // 0.75 and 1.
      const float k = static_cast<float>(i) / static_cast<float>(moves);
      touch(now + seconds * k, TouchPhase::Moved, finger, from + (to - from) * k);
    }
    end(now + seconds + kFrame, to);
  } else if (r < 0.72) {
    // Two fingers at once, the second landing while the first is down; either may lift
    // first, the first often inside whatever input lock the second one's press takes.
    const Vec2 a = somewhere(scene, visible), b = somewhere(scene, visible);
    const double second = uniform(0, 0.3);
    touch(now, TouchPhase::Began, 0, a);
    touch(now + second, TouchPhase::Began, 1, b);
    // Both lifts count from the second landing, so the fingers share at least one frame whichever
    // goes first.
    touch(now + second + uniform(kFrame, 0.5), TouchPhase::Ended, 0, a);
    touch(now + second + uniform(kFrame, 0.9), TouchPhase::Ended, 1, b);
  } else if (r < 0.8) {
    MonkeyEvent e;
    e.kind = MonkeyEvent::Kind::BackKey;
    planned_.push_back({now, e});
  } else if (r < 0.83) {
    MonkeyEvent away, back;
    away.kind = MonkeyEvent::Kind::Background;
    back.kind = MonkeyEvent::Kind::Foreground;
    planned_.push_back({now, away});
    planned_.push_back({now + uniform(kFrame, 3.0), back});
  } else if (r < 0.93) {
    MonkeyEvent e;
    e.kind = MonkeyEvent::Kind::Host;
    e.host = kCallbacks[std::uniform_int_distribution<int>(0, 2)(random_)];
    planned_.push_back({now, e});
  }
  // Otherwise the monkey looks for a moment.
}

std::vector<MonkeyEvent> MonkeyInput::beforeFrame(const Scene* scene, double now, Size visible) {
  std::vector<MonkeyEvent> out;
  // A spell gives way only when its last gesture has been played out, so no finger or key of the
  // monkey's is left down for the tidy player. Both spellEnds_ and now start at 0 in a new game,
  // which makes the first call flip tidy_ and open with chaos.
  if (now >= spellEnds_ && planned_.empty() && !background_) {
    tidy_ = !tidy_;
    spellEnds_ = now + (tidy_ ? uniform(5, 30) : uniform(2, 12));
  }
  if (planned_.empty() && !tidy_ && now < spellEnds_ && chance(0.2)) plan(scene, now, visible);
  // About one frame in 333; sent at once, without passing through the queue.
  if (tidy_ && chance(0.003)) {
    MonkeyEvent e;
    e.kind = MonkeyEvent::Kind::Host;
    e.host = kCallbacks[std::uniform_int_distribution<int>(0, 2)(random_)];
    out.push_back(e);
  }
  // The small allowance keeps rounding in the times from holding an event back a frame.
  while (!planned_.empty() && planned_.front().at <= now + 1e-9) {
    MonkeyEvent e = planned_.front().event;
    planned_.pop_front();
    if (e.kind == MonkeyEvent::Kind::Background) background_ = true;
    if (e.kind == MonkeyEvent::Kind::Foreground) background_ = false;
    // A phone in the background delivers no touches and no key presses (a key's release
    // still comes: the key does come up).
    using K = MonkeyEvent::Kind;
    if (background_ && (e.kind == K::Touch || e.kind == K::BackKey || e.kind == K::Move || e.kind == K::KeyDown))
      continue;
    out.push_back(e);
  }
  for (const MonkeyEvent& e : out) (e.kind == MonkeyEvent::Kind::Touch ? touches_ : others_)++;
  return out;
}

}  // namespace zuka
