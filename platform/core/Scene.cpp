/*
 * Draws solid and blended layers, routes input to the targets that registered for it, and advances
 * a screen by one frame. Targets are kept as plain pointers that stay listed after their node
 * leaves the tree, so dispatch checks that a layer, or a widget being offered a touch, still
 * belongs to this scene. A beginning touch is offered to claimers first, and the touches nobody
 * took reach the layers as one batch. update() steps actions, then the scheduler, then prunes.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "platform/core/DrawList.h"

namespace zuka {

namespace {
void solidQuad(DrawList& list, const AffineTransform& world, Size size, const Color4B corners[4]) {
  DrawQuad q;
  // Corners run lower left, lower right, upper right, upper left; the colours passed in must
  // follow the same order.
  const Vec2 local[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  for (int i = 0; i < 4; ++i) q.v[i] = {world.apply(local[i]), {}, corners[i]};
  list.quads.push_back(q);
}

std::uint8_t mul(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }
}  // namespace

Layer::Layer(Size size) {
  setContentSize(size);
  setIgnoreAnchorForPosition(true);
}

void Layer::enableTouches() {
  Scene* s = scene();
  // scene() climbs the parent chain, so it gives null until the layer has been added.
  assert(s && "enableTouches: add the layer to its scene first");
  if (s) s->registerTouchLayer(*this);
}

void Layer::enableKeys() {
  Scene* s = scene();
  assert(s && "enableKeys: add the layer to its scene first");
  if (s) s->registerKeyLayer(*this);
}

ColorLayer::ColorLayer(Color4B color, Size size) : Layer(size), alpha_(color.a) {
  // The node's colour carries no alpha, so that part is kept in alpha_ and joined with the opacity
  // when drawn.
  setColor({color.r, color.g, color.b});
}

void ColorLayer::draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) const {
  const Color3B c = color();
  const Color4B v{c.r, c.g, c.b, mul(alpha_, opacity)};
  const Color4B corners[4] = {v, v, v, v};
  solidQuad(list, world, contentSize(), corners);
}

GradientLayer::GradientLayer(Color4B from, Color4B to, Vec2 direction, Size size)
    : Layer(size), from_(from), to_(to), direction_(direction) {}

void GradientLayer::draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) const {
  const float len = std::hypot(direction_.x, direction_.y);
  // A zero direction falls back to straight down, which avoids dividing by zero.
  const Vec2 u = len > 0 ? Vec2{direction_.x / len, direction_.y / len} : Vec2{0, -1};
  // This is the farthest any corner of the unit square lies along u: 0.5 for (0, -1), about 0.707
  // for a diagonal. Dividing by it puts the extreme corners at -1 and 1, so for (0, -1) the top
  // corners get k = 0 and the bottom ones k = 1.
  const float reach = 0.5f * (std::abs(u.x) + std::abs(u.y));
  const Vec2 unit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Color4B corners[4];
  for (int i = 0; i < 4; ++i) {
    // 0 where the direction starts, 1 where it points to.
    const float along = ((unit[i].x - 0.5f) * u.x + (unit[i].y - 0.5f) * u.y) / reach;
    const float k = std::clamp(0.5f + 0.5f * along, 0.0f, 1.0f);
    auto mix = [k](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * k)); };
    corners[i] = {mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b), mul(mix(from_.a, to_.a), opacity)};
  }
  solidQuad(list, world, contentSize(), corners);
}

Scene::~Scene() {
  // Handlers point into the tree; nothing may be dispatched while it goes.
  touchLayers_.clear();
  keyLayers_.clear();
  claimers_.clear();
}

Layer* Scene::screen() const {
  for (const auto& c : children())
    if (auto* l = dynamic_cast<Layer*>(c.get())) return l;
  return nullptr;
}

void Scene::registerTouchLayer(Layer& layer) {
  // A layer listed twice would receive each batch twice, so a repeated call changes nothing.
  if (std::find(touchLayers_.begin(), touchLayers_.end(), &layer) == touchLayers_.end()) touchLayers_.push_back(&layer);
}

void Scene::registerKeyLayer(Layer& layer) {
  if (std::find(keyLayers_.begin(), keyLayers_.end(), &layer) == keyLayers_.end()) keyLayers_.push_back(&layer);
}

void Scene::registerClaimer(TouchClaimer& claimer) { claimers_.push_back(&claimer); }

bool Scene::inThisScene(Node& n) { return n.scene() == this; }

void Scene::dispatchTouches(TouchPhase phase, const Touches& touches) {
  Touches rest;
  for (const Touch& t : touches) {
    // Pairs a touch id with the widget that claimed it, so later phases of that touch go straight
    // to the same widget.
    auto owned = std::find_if(claimed_.begin(), claimed_.end(), [&](const auto& c) { return c.first == t.id; });
    if (phase == TouchPhase::Began) {
      bool taken = false;
      // Widgets drawn last sit on top, so they are asked first.
      for (auto it = claimers_.rbegin(); it != claimers_.rend() && !taken; ++it) {
        Node& n = (*it)->claimerNode();
        if (!inThisScene(n) || !n.isShownInTree()) continue;
        if ((*it)->claimTouch(t)) {
          claimed_.emplace_back(t.id, *it);
          taken = true;
        }
      }
      if (!taken) rest.push_back(t);
    } else if (owned != claimed_.end()) {
      TouchClaimer* c = owned->second;
      if (phase == TouchPhase::Moved) {
        c->claimedTouchMoved(t);
      } else {
        // The entry goes before the call, so claimedTouches() no longer counts this touch inside
        // the handler, and a handler that changes the list cannot upset the erase.
        claimed_.erase(owned);
        c->claimedTouchEnded(t, phase == TouchPhase::Cancelled);
      }
    } else {
      rest.push_back(t);
    }
  }
  if (rest.empty()) return;
  // A handler may register another layer; walk a copy.
  const std::vector<Layer*> layers = touchLayers_;
  for (Layer* l : layers) {
    // Checked for each layer in turn, because the handler of an earlier one may have taken this
    // one out of the scene.
    if (!inThisScene(*l)) continue;
    switch (phase) {
      case TouchPhase::Began: l->onTouchesBegan(rest); break;
      case TouchPhase::Moved: l->onTouchesMoved(rest); break;
      case TouchPhase::Ended: l->onTouchesEnded(rest); break;
      case TouchPhase::Cancelled: l->onTouchesCancelled(rest); break;
    }
  }
}

void Scene::dispatchKeyReleased(Key key) {
  const std::vector<Layer*> layers = keyLayers_;
  for (Layer* l : layers)
    if (inThisScene(*l)) l->onKeyReleased(key);
}

void Scene::update(double dt) {
  // The clock moves first, so call-backs in this frame read a time() that includes it.
  time_ += dt;
  walk_.clear();
  // The walk is a snapshot: nodes added during the frame are not in it, and pointers to nodes
  // removed meanwhile stay valid because the former parent keeps them.
  collectNodes(*this, walk_);
  walkCounts_.resize(walk_.size());
  // All counts are taken before any action runs, since an action on one node may start another on
  // a node later in the walk; that one waits for the next frame.
  for (std::size_t i = 0; i < walk_.size(); ++i) walkCounts_[i] = walk_[i]->actionCount();
  for (std::size_t i = 0; i < walk_.size(); ++i) walk_[i]->stepActions(dt, walkCounts_[i]);
  scheduler_.update(dt);
  // Pruning comes after the scheduler too, so actions stopped by its call-backs are dropped in the
  // same frame.
  for (Node* n : walk_) n->pruneActions();
}

}  // namespace zuka
