#include "platform/core/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/Scene.h"

namespace zuka {

namespace {

const TouchTarget* firstEnabled(const TouchTargets& targets) {
  for (const TouchTarget& t : targets)
    if (t.enabled) return &t;
  return nullptr;
}

// Where the focus starts on a screen: its marked place, or the first in reading order.
const TouchTarget* startOf(const TouchTargets& targets) {
  for (const TouchTarget& t : targets)
    if (t.enabled && (t.start || t.pulls)) return &t;
  return firstEnabled(targets);
}

const TouchTarget* nearestEnabled(const TouchTargets& targets, Vec2 to) {
  const TouchTarget* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const TouchTarget& t : targets) {
    const float d = std::hypot(t.point.x - to.x, t.point.y - to.y);
    // The strict comparison gives a tie to the element that comes first in the list.
    if (t.enabled && d < bestDistance) {
      best = &t;
      bestDistance = d;
    }
  }
  return best;
}

// Counts closer than this are equal: a grid's places, laid out for one frame or another,
// round differently by about a thousandth of a unit.
constexpr float kTie = 0.01f;

// The enabled element next in `direction` from `from`. One in line with it (its point
// within `from`'s box across the direction: the same row or column of a grid) comes
// first, the nearest ahead, over empty places too; failing that, the nearest ahead
// counted so that a step aside weighs twice a step ahead. Of equal counts the element
// earlier in reading order wins, so the choice does not depend on the frame's size.
const TouchTarget* nearestToward(const TouchTargets& targets, const TouchTarget& from, Vec2 direction) {
  const float reach =
      0.5f * std::fabs(from.box.size.width * direction.y) + 0.5f * std::fabs(from.box.size.height * direction.x);
  const TouchTarget* best = nullptr;
  bool bestInLine = false;
  float bestScore = std::numeric_limits<float>::infinity();
  for (const TouchTarget& t : targets) {
    if (!t.enabled || &t == &from) continue;
    const Vec2 v = t.point - from.point;
    const float ahead = v.x * direction.x + v.y * direction.y;
    const float aside = std::fabs(v.x * direction.y - v.y * direction.x);
    if (ahead < 1) continue;
    const bool inLine = aside < reach;
    const float score = inLine ? ahead : ahead + 2 * aside;
    if ((inLine && !bestInLine) || (inLine == bestInLine && score < bestScore - kTie)) {
      best = &t;
      bestInLine = inLine;
      bestScore = score;
    }
  }
  return best;
}

// The next enabled element after `from` in reading order (`step` 1) or before it (-1),
// round the end of the list.
const TouchTarget* nextInOrder(const TouchTargets& targets, const TouchTarget& from, int step) {
  const auto n = static_cast<long>(targets.size());
  // The index comes from pointer arithmetic, so `from` must be an element of `targets` itself, not
  // a copy.
  const long at = &from - targets.data();
  for (long k = 1; k < n; ++k) {
    // Adding n corrects the negative remainder of a backward step: with n = 5, going back from 0
    // gives -1, then 4. As k stays below n, `from` itself is not returned.
    const TouchTarget& t = targets[static_cast<std::size_t>(((at + step * k) % n + n) % n)];
    if (t.enabled) return &t;
  }
  return nullptr;
}

// A rounded rectangle's outline, `thickness` wide inwards from `outer`, as quads.
void roundedBand(DrawList& list, Rect outer, float radius, float thickness, Color4B colour) {
  constexpr int kArcSteps = 6;
  // A radius over half the shorter side would make the corner arcs overlap.
  radius = std::min({radius, outer.size.width / 2, outer.size.height / 2});
  const float inner = std::max(0.0f, radius - thickness);
  // The corners' centres, counter-clockwise from the lower right, with the angle each
  // corner's arc starts at.
  const Vec2 centres[4] = {{outer.maxX() - radius, outer.minY() + radius},
                           {outer.maxX() - radius, outer.maxY() - radius},
                           {outer.minX() + radius, outer.maxY() - radius},
                           {outer.minX() + radius, outer.minY() + radius}};
  std::vector<std::pair<Vec2, Vec2>> rim;  // outer and inner point, round the ring
  for (int c = 0; c < 4; ++c) {
    // Both ends of an arc are included, 7 points a corner and 28 in all; the straight sides are
    // the quads between one corner's last point and the next one's first.
    for (int k = 0; k <= kArcSteps; ++k) {
      const float a = static_cast<float>(std::numbers::pi) *
                      (-0.5f + 0.5f * static_cast<float>(c) + 0.5f * static_cast<float>(k) / kArcSteps);
      const Vec2 u{std::cos(a), std::sin(a)};
      rim.push_back({centres[c] + u * radius, centres[c] + u * inner});
    }
  }
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const auto& [o0, i0] = rim[i];
    const auto& [o1, i1] = rim[(i + 1) % rim.size()];
    DrawQuad q;
    // This order walks round the quad's edge; swapping two neighbours would make it cross itself.
    const Vec2 corners[4] = {i0, o0, o1, i1};
    for (int v = 0; v < 4; ++v) q.v[v] = {corners[v], {}, colour};
    list.quads.push_back(q);
  }
}

}  // namespace

void Focus::targetsOf(const Layer* screen, Size visible, TouchTargets& out) {
  out.clear();
  if (!screen) return;
  screen->touchTargets(out);
  std::erase_if(out, [visible](const TouchTarget& t) {
    if (!t.node || !t.node->isShownInTree()) return true;
    if (t.box.size.width <= 0 || t.box.size.height <= 0) return true;
    // Just the touch point has to be in view, so an element partly off the screen can still take
    // the focus.
    return !Rect{0, 0, visible.width, visible.height}.containsPoint(t.point);
  });
}

const TouchTarget* Focus::find(const TouchTargets& targets) const {
  // An empty name means no focus; without this test it would match a target that has no name.
  if (name_.empty()) return nullptr;
  for (const TouchTarget& t : targets)
    if (t.name == name_) return &t;
  return nullptr;
}

bool Focus::take(const TouchTarget& target) {
  // The point is stored even when the name is unchanged, as the element may have moved.
  last_ = target.point;
  if (target.name == name_) return false;
  name_ = target.name;
  return true;
}

const TouchTarget* Focus::newPull(const TouchTargets& targets) const {
  for (const TouchTarget& t : targets)
    if (t.pulls && t.enabled && std::find(seen_.begin(), seen_.end(), t.name) == seen_.end()) return &t;
  return nullptr;
}

void Focus::look(const TouchTargets& targets) {
  seen_.clear();
  for (const TouchTarget& t : targets) seen_.push_back(t.name);
}

bool Focus::reveal(const TouchTargets& targets) {
  if (shown_) return false;
  const TouchTarget* at = newPull(targets);
  if (!at) at = find(targets);
  if (!at || !at->enabled) at = startOf(targets);
  look(targets);
  if (!at) return false;
  shown_ = true;
  take(*at);
  return true;
}

Focus::Outcome Focus::move(const TouchTargets& targets, FocusMove move) {
  Outcome out;
  const TouchTarget* current = find(targets);
  if (!shown_ || !current) {
    shown_ = false;
    out.changed = reveal(targets);
    return out;
  }
  const TouchTarget* next = nullptr;
  switch (move) {
    case FocusMove::Left:
    case FocusMove::Right:
      if (const auto& track = current->track) {
        const int to = track->value + (move == FocusMove::Right ? 1 : -1);
        if (to >= 0 && to <= track->maximum) out.drag = {track->pointOf(track->value), track->pointOf(to)};
        return out;
      }
      next = nearestToward(targets, *current, {move == FocusMove::Right ? 1.0f : -1.0f, 0});
      break;
    case FocusMove::Up: next = nearestToward(targets, *current, {0, 1}); break;
    case FocusMove::Down: next = nearestToward(targets, *current, {0, -1}); break;
    case FocusMove::Next: next = nextInOrder(targets, *current, 1); break;
    case FocusMove::Previous: next = nextInOrder(targets, *current, -1); break;
  }
  look(targets);
  if (next) out.changed = take(*next);
  return out;
}

bool Focus::settle(const TouchTargets& targets) {
  const TouchTarget* pull = newPull(targets);
  const TouchTarget* current = find(targets);
  look(targets);
  if (pull && pull != current) return take(*pull);
  if (current) {
    last_ = current->point;
    return false;
  }
  const TouchTarget* to = name_.empty() ? startOf(targets) : nearestEnabled(targets, last_);
  if (!to) {
    name_.clear();
    return false;
  }
  return take(*to);
}

void Focus::drawRing(const TouchTarget& target, DrawList& list) {
  // A dark edge, a bright band and a white inner line: one of the three stands out on
  // any backdrop, pale, white, dark or coloured.
  constexpr float kGap = 5, kRadius = 18;
  const Rect& box = target.box;
  const Rect outer{box.minX() - kGap - 10, box.minY() - kGap - 10, box.size.width + 2 * (kGap + 10),
                   box.size.height + 2 * (kGap + 10)};
  // The dark band is drawn first at the full 10 units, and the next two paint over all but its
  // outer 2. For a box 100 wide the outlines are 130, 126 and 114 wide, and the white line's inner
  // edge is 110, leaving kGap on each side. The radii shrink by the same insets, which keeps the
  // corners concentric.
  roundedBand(list, outer, kRadius + 10, 10, {26, 35, 126, 255});
  const Rect band{outer.minX() + 2, outer.minY() + 2, outer.size.width - 4, outer.size.height - 4};
  roundedBand(list, band, kRadius + 8, 6, {236, 0, 140, 255});
  const Rect line{band.minX() + 6, band.minY() + 6, band.size.width - 12, band.size.height - 12};
  roundedBand(list, line, kRadius + 2, 2, {255, 255, 255, 255});
}

}  // namespace zuka
