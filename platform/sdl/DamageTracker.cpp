#include "platform/sdl/DamageTracker.h"

#include <algorithm>
#include <cmath>

namespace zuka {

namespace {

bool sameQuad(const DrawQuad& a, std::uint64_t aSerial, const DrawQuad& b, std::uint64_t bSerial) {
  if (aSerial != bSerial) return false;
  for (int i = 0; i < 4; ++i) {
    const DrawVertex& p = a.v[i];
    const DrawVertex& q = b.v[i];
    if (p.position != q.position || p.uv != q.uv || p.color != q.color) return false;
  }
  return true;
}

bool samePlace(const DrawQuad& a, const DrawQuad& b) {
  for (int i = 0; i < 4; ++i)
    if (a.v[i].position != b.v[i].position) return false;
  return true;
}

// The same picture in the same colours, perhaps moved, turned or scaled.
bool samePicture(const DrawQuad& a, std::uint64_t aSerial, const DrawQuad& b, std::uint64_t bSerial) {
  if (aSerial != bSerial) return false;
  for (int i = 0; i < 4; ++i)
    if (a.v[i].uv != b.v[i].uv || a.v[i].color != b.v[i].color) return false;
  return true;
}

// The quad's corners in pixels, as an affine map of the unit square: p0 + s e1 + t e2.
struct Frame2 {
  Vec2 p0, e1, e2;
  static Frame2 of(const DrawQuad& q, const ViewMapping& m) {
    const Vec2 p0 = m.toPixel(q.v[0].position);
    return {p0, m.toPixel(q.v[1].position) - p0, m.toPixel(q.v[3].position) - p0};
  }
  float det() const { return e1.x * e2.y - e1.y * e2.x; }
};

// The pixels an opaque solid upright rectangle covers whatever rasterises it: those whose
// every point it covers, less a pixel at each edge (fills round their edges differently).
// Empty for anything else.
PixelRect surelyCovered(const DrawQuad& q, const ViewMapping& m) {
  if (q.texture) return {};
  for (const DrawVertex& v : q.v)
    if (v.color.a != 255) return {};
  Vec2 p[4];
  for (int i = 0; i < 4; ++i) p[i] = m.toPixel(q.v[i].position);
  const bool upright = (p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x) ||
                       (p[0].x == p[1].x && p[2].x == p[3].x && p[0].y == p[3].y && p[1].y == p[2].y);
  if (!upright) return {};
  const float x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
  const float y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
  const int left = static_cast<int>(std::ceil(x0)) + 1, top = static_cast<int>(std::ceil(y0)) + 1;
  const int right = static_cast<int>(std::floor(x1)) - 1, bottom = static_cast<int>(std::floor(y1)) - 1;
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

// `r` less `hole`, as up to four rectangles appended to `out` (`r` by value: it may be one
// of `out`).
void subtract(const PixelRect r, const PixelRect& hole, std::vector<PixelRect>& out) {
  if (!r.intersects(hole)) {
    out.push_back(r);
    return;
  }
  const int x0 = std::max(r.x, hole.x), x1 = std::min(r.x + r.w, hole.x + hole.w);
  if (hole.y > r.y) out.push_back({r.x, r.y, r.w, hole.y - r.y});
  if (hole.y + hole.h < r.y + r.h) out.push_back({r.x, hole.y + hole.h, r.w, r.y + r.h - hole.y - hole.h});
  const int y0 = std::max(r.y, hole.y), y1 = std::min(r.y + r.h, hole.y + hole.h);
  if (x0 > r.x) out.push_back({r.x, y0, x0 - r.x, y1 - y0});
  if (x1 < r.x + r.w) out.push_back({x1, y0, r.x + r.w - x1, y1 - y0});
}

}  // namespace

void DamageTracker::addBelowCovers(const PixelRect& r, std::size_t index) {
  pieces_.assign(1, r.intersected(area_));
  for (const Cover& c : covers_) {
    if (c.index <= index) continue;
    const std::size_t n = pieces_.size();
    for (std::size_t i = 0; i < n; ++i) subtract(pieces_[i], c.inside, pieces_);
    pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(n));
  }
  for (const PixelRect& p : pieces_) add(p);
}

bool DamageTracker::hold(const DrawQuad& was, DrawQuad& now, const ViewMapping& mapping) const {
  const Frame2 a = Frame2::of(was, mapping), b = Frame2::of(now, mapping);
  const float det = a.det();
  if (std::fabs(det) < 1e-6f) return false;
  // How far the picture's content moved at the corners of what can be seen of it: the
  // move is affine, so no visible point moved further.
  PixelRect seen = bounds(was, mapping).united(bounds(now, mapping)).intersected(area_);
  if (seen.empty()) return false;
  const bool large = static_cast<double>(seen.w) * seen.h > kLargeShare * area_.w * area_.h;
  const float limit = large ? kLargeHoldUnits * mapping.scale : kHoldPixels;
  const float xs[2] = {static_cast<float>(seen.x), static_cast<float>(seen.x + seen.w)};
  const float ys[2] = {static_cast<float>(seen.y), static_cast<float>(seen.y + seen.h)};
  for (const float x : xs) {
    for (const float y : ys) {
      const Vec2 d{x - a.p0.x, y - a.p0.y};
      const float s = (d.x * a.e2.y - d.y * a.e2.x) / det, t = (a.e1.x * d.y - a.e1.y * d.x) / det;
      const Vec2 moved = b.p0 + b.e1 * s + b.e2 * t;
      if (std::hypot(moved.x - x, moved.y - y) >= limit) return false;
    }
  }
  for (int i = 0; i < 4; ++i) now.v[i].position = was.v[i].position;
  return true;
}

PixelRect DamageTracker::bounds(const DrawQuad& quad, const ViewMapping& mapping) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const DrawVertex& v : quad.v) {
    const Vec2 p = mapping.toPixel(v.position);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  const int right = static_cast<int>(std::ceil(x1)) + 1, bottom = static_cast<int>(std::ceil(y1)) + 1;
  return {left, top, right - left, bottom - top};
}

void DamageTracker::setFrameArea(const PixelRect& area) {
  if (area == frameArea_) return;
  frameArea_ = area;
  valid_ = false;
}

void DamageTracker::reportFull() {
  full_ = true;
  rects_.assign(1, area_);
}

void DamageTracker::add(PixelRect r) {
  // Clipped to the frame: what lies outside is never drawn.
  r = r.intersected(area_);
  if (r.empty()) return;
  // Overlapping rectangles become one, so no pixel is drawn twice in a frame.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      if (!rects_[i].intersects(r)) continue;
      r = r.united(rects_[i]);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
      merged = true;
      break;
    }
  }
  rects_.push_back(r);
}

const std::vector<PixelRect>& DamageTracker::update(DrawList& list, const ViewMapping& mapping, int width, int height) {
  rects_.clear();
  full_ = false;
  heldBefore_.swap(held_);
  held_.clear();
  // A label's new text may be rendered into a texture at the address its old one had;
  // the serial tells them apart.
  serials_.resize(list.quads.size());
  for (std::size_t i = 0; i < list.quads.size(); ++i) {
    const Texture* t = list.quads[i].texture;
    serials_[i] = t ? t->serial() : 0;
  }
  const bool sameView = valid_ && width == width_ && height == height_ && mapping.origin == mapping_.origin &&
                        mapping.scale == mapping_.scale && list.clearColor == previous_.clearColor &&
                        list.visibleSize == previous_.visibleSize;
  width_ = width;
  height_ = height;
  area_ = frameArea_.empty() ? PixelRect{0, 0, width, height} : frameArea_.clippedTo(width, height);
  mapping_ = mapping;
  if (!sameView) {
    reportFull();
  } else {
    const std::vector<DrawQuad>& was = previous_.quads;
    if (was.size() == list.quads.size()) {
      auto before = heldBefore_.begin();
      for (std::size_t i = 0; i < was.size(); ++i) {
        if (!samePicture(was[i], previousSerials_[i], list.quads[i], serials_[i])) continue;
        const DrawQuad whereItIs = list.quads[i];
        // One that has stopped short of where it was drawn is drawn where it came to rest.
        while (before != heldBefore_.end() && before->index < i) ++before;
        if (before != heldBefore_.end() && before->index == i && samePlace(before->whereItIs, whereItIs)) continue;
        if (hold(was[i], list.quads[i], mapping)) held_.push_back({i, whereItIs});
      }
    }
    auto same = [&](std::size_t i, std::size_t j) {
      return sameQuad(was[i], previousSerials_[i], list.quads[j], serials_[j]);
    };
    const std::vector<DrawQuad>& now = list.quads;
    // What stayed in place at both ends is skipped; in between, equal counts are compared
    // pair by pair (things moved), unequal ones are all damage (things came or went).
    std::size_t head = 0;
    const std::size_t shorter = std::min(was.size(), now.size());
    while (head < shorter && same(head, head)) ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && same(was.size() - 1 - tail, now.size() - 1 - tail)) ++tail;
    const std::size_t wasEnd = was.size() - tail, nowEnd = now.size() - tail;
    const bool paired = wasEnd - head == nowEnd - head;
    // Covers that stayed where they were: paired ones in between, and those of the tail.
    covers_.clear();
    for (std::size_t j = paired ? head : nowEnd; j < now.size(); ++j) {
      if (j < nowEnd && !same(j, j)) continue;
      if (const PixelRect inside = surelyCovered(now[j], mapping); !inside.empty()) covers_.push_back({inside, j});
    }
    if (paired) {
      for (std::size_t i = head; i < wasEnd; ++i) {
        if (same(i, i)) continue;
        addBelowCovers(bounds(was[i], mapping), i);
        addBelowCovers(bounds(now[i], mapping), i);
      }
    } else {
      // Both lists' quads in between lie below the tail's covers.
      for (std::size_t i = head; i < wasEnd; ++i) addBelowCovers(bounds(was[i], mapping), head);
      for (std::size_t i = head; i < nowEnd; ++i) addBelowCovers(bounds(now[i], mapping), head);
    }
    double area = 0;
    for (const PixelRect& r : rects_) area += static_cast<double>(r.w) * r.h;
    if (rects_.size() > kMaxRects || area > kFullShare * area_.w * area_.h) reportFull();
    // A held picture whose place, where it was drawn and where it is, is redrawn anyway is
    // drawn where it is: that costs nothing, and puts off the frame its lag would ask for.
    for (const Held& h : held_) {
      const PixelRect both =
          bounds(list.quads[h.index], mapping).united(bounds(h.whereItIs, mapping)).intersected(area_);
      const bool redrawn =
          full_ || std::any_of(rects_.begin(), rects_.end(), [&](const PixelRect& r) { return r.contains(both); });
      if (redrawn) list.quads[h.index] = h.whereItIs;
    }
  }
  previous_.clearColor = list.clearColor;
  previous_.visibleSize = list.visibleSize;
  previous_.quads.assign(list.quads.begin(), list.quads.end());
  previousSerials_.swap(serials_);
  valid_ = true;
  return rects_;
}

}  // namespace zuka
