/*
 * Implements a tree whose nodes own their children and actions and whose transforms are computed
 * afresh on each call. Adding a child or changing a z-order keeps the children sorted, and drawing
 * relies on that order. Removing a node or stopping its actions frees nothing at once: the node
 * moves to its former parent's detached list, and the actions stay in place until pruneActions().
 * A frame reads actionCount() first, then calls stepActions(), and prunes last.
 */
#include "platform/core/Node.h"

#include <algorithm>
#include <cassert>
#include <numbers>

#include "platform/core/Action.h"
#include "platform/core/DrawList.h"
#include "platform/core/Scene.h"

namespace zuka {

Node::Node() = default;
Node::~Node() = default;

void Node::adopt(std::unique_ptr<Node> child, int zOrder, int tag) {
  assert(child && "addChild: the child is null");
  assert(child->parent_ == nullptr && "addChild: the node already has a parent");
  child->parent_ = this;
  child->zOrder_ = zOrder;
  // kNoTag leaves a tag given earlier through setTag() as it was.
  if (tag != kNoTag) child->tag_ = tag;
  child->arrival_ = nextArrival_++;
  // Children stay sorted by z-order, then by arrival; a newcomer goes after its equals.
  auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                             [](int z, const std::unique_ptr<Node>& n) { return z < n->zOrder_; });
  children_.insert(at, std::move(child));
}

void Node::sortChildren() {
  std::stable_sort(children_.begin(), children_.end(),
                   [](const std::unique_ptr<Node>& l, const std::unique_ptr<Node>& r) {
                     // Arrival breaks ties, so a node moved from z-order 0 to 5 and back to 0
                     // returns to its old place among its equals.
                     return l->zOrder_ != r->zOrder_ ? l->zOrder_ < r->zOrder_ : l->arrival_ < r->arrival_;
                   });
}

void Node::setZOrder(int z) {
  zOrder_ = z;
  // This reorders the parent's vector, so don't call it while iterating over that parent's
  // children.
  if (parent_) parent_->sortChildren();
}

void Node::removeFromParent() {
  if (!parent_) return;
  Node* p = parent_;
  auto it = std::find_if(p->children_.begin(), p->children_.end(),
                         [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
  assert(it != p->children_.end());
  // Ownership is taken out of the slot first; erasing a slot that still held the node would
  // destroy it inside its own method.
  std::unique_ptr<Node> self = std::move(*it);
  p->children_.erase(it);
  parent_ = nullptr;
  // Kept alive: call-backs and actions elsewhere may still point at this node.
  p->detached_.push_back(std::move(self));
}

// Looks at direct children only, in drawing order, so the first of several equal tags wins.
Node* Node::childByTag(int tag) const {
  for (const auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

Scene* Node::scene() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return dynamic_cast<Scene*>(n);
}

AffineTransform Node::nodeToParentTransform() const {
  const Vec2 anchorPx{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  // The pivot is where the anchor lands in the parent. With the anchor ignored, the position means
  // the unscaled, unrotated lower-left corner: size 100 x 50, anchor (0.5, 0.5) and position (10,
  // 20) give the pivot (60, 45).
  const Vec2 pivot = ignoreAnchorForPosition_ ? position_ + anchorPx : position_;
  const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
  // Clockwise on screen with y up.
  const float cs = rotation_ == 0 ? 1.0f : std::cos(radians);
  const float sn = rotation_ == 0 ? 0.0f : std::sin(radians);
  AffineTransform t;
  // At 90 degrees and scale 1, a = 0 and b = -1, so the point (1, 0) goes to (0, -1), a clockwise
  // turn.
  t.a = cs * scaleX_;
  t.b = -sn * scaleX_;
  t.c = sn * scaleY_;
  t.d = cs * scaleY_;
  // Chooses the translation that puts the anchor on the pivot, so scaling and turning leave that
  // point fixed.
  t.tx = pivot.x - (t.a * anchorPx.x + t.c * anchorPx.y);
  t.ty = pivot.y - (t.b * anchorPx.x + t.d * anchorPx.y);
  return t;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverted().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::boundingBox() const {
  return transformRect(Rect{0, 0, contentSize_.width, contentSize_.height}, nodeToParentTransform());
}

bool Node::containsWorldPoint(Vec2 world) const {
  return boundingBox().containsPoint(parent_ ? parent_->convertToNodeSpace(world) : world);
}

bool Node::isShownInTree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

void Node::runAction(std::unique_ptr<Action> action) {
  assert(action && "runAction: the action is null");
  // The action receives the present epoch; stopAllActions() raises the number, which sets earlier
  // actions apart from those run afterwards.
  action->bind(*this, actionEpoch_);
  action->start(*this);
  actions_.push_back(std::move(action));
}

void Node::stopAllActions() {
  // Actions are only marked here; they are freed between frames, so a call-back that
  // stops its own sequence returns into a live object.
  ++actionEpoch_;
}

int Node::numberOfRunningActions() const {
  int n = 0;
  for (const auto& a : actions_)
    if (a->isAlive() && !a->isDone()) ++n;
  return n;
}

void Node::stepActions(double dt, std::size_t count) {
  // Actions added by a call-back lie beyond count and wait for a later frame. Nothing is erased
  // during the walk, so an index keeps naming the same action.
  count = std::min(count, actions_.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Index access: call-backs may append to the list while we walk it.
    Action* a = actions_[i].get();
    if (a->isAlive() && !a->isDone()) a->step(dt);
  }
}

void Node::pruneActions() {
  std::erase_if(actions_, [](const std::unique_ptr<Action>& a) { return !a->isAlive() || a->isDone(); });
}

void Node::draw(DrawList&, const AffineTransform&, std::uint8_t) const {}

void collectNodes(Node& root, std::vector<Node*>& out) {
  out.push_back(&root);
  for (const auto& c : root.children()) collectNodes(*c, out);
}

void appendDrawList(const Node& root, DrawList& list, const AffineTransform& parentWorld, std::uint8_t parentOpacity) {
  if (!root.isVisible()) return;
  const AffineTransform world = parentWorld * root.nodeToParentTransform();
  // Adding 127 rounds to the nearest value: 128 under a parent at 128 gives (16384 + 127) / 255 =
  // 64, and 255 under 255 stays 255.
  const auto opacity = static_cast<std::uint8_t>((root.opacity() * parentOpacity + 127) / 255);
  const auto& kids = root.children();
  std::size_t i = 0;
  // The sorted order lets one index split the list: negative z-orders go beneath the parent, and
  // the second loop carries on from the same i.
  for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) appendDrawList(*kids[i], list, world, opacity);
  root.draw(list, world, opacity);
  for (; i < kids.size(); ++i) appendDrawList(*kids[i], list, world, opacity);
}

}  // namespace zuka
