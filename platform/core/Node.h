#pragma once
// The scene graph's element. A node owns its children (drawn in z-order, then in the
// order they were added) and its running actions. Game code keeps plain pointers to
// nodes it built; they stay valid until the scene that holds them is destroyed, since
// a removed node is only detached and lives on until its former parent goes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace zuka {

class Action;
class Scene;
struct DrawList;

inline constexpr int kNoTag = -1;

class Node {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Takes ownership of `child` and returns it for further set-up.
  template <class T>
  T* addChild(std::unique_ptr<T> child, int zOrder = 0, int tag = kNoTag) {
    T* raw = child.get();
    adopt(std::unique_ptr<Node>(std::move(child)), zOrder, tag);
    return raw;
  }
  // Detaches this node from its parent; it stops being drawn, hit and stepped.
  void removeFromParent();
  Node* parent() const { return parent_; }
  // Children in drawing order.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node* childByTag(int tag) const;
  // The scene at the root of this node's chain, or null when not in a scene.
  Scene* scene();

  int zOrder() const { return zOrder_; }
  void setZOrder(int z);
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }

  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  Vec2 anchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  // Layers place their lower-left corner at their position unless told otherwise.
  bool ignoresAnchorForPosition() const { return ignoreAnchorForPosition_; }
  void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  // Degrees; positive turns clockwise on screen.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  bool isVisible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  // 0..255; a node's opacity multiplies into its children's.
  std::uint8_t opacity() const { return opacity_; }
  void setOpacity(std::uint8_t o) { opacity_ = o; }
  Color3B color() const { return color_; }
  void setColor(Color3B c) { color_ = c; }
  Size contentSize() const { return contentSize_; }
  virtual void setContentSize(Size s) { contentSize_ = s; }

  // Maps this node's space into its parent's.
  AffineTransform nodeToParentTransform() const;
  AffineTransform nodeToWorldTransform() const;
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  // The content rectangle in the parent's space, after scale and rotation.
  Rect boundingBox() const;
  // True when the world point lies inside boundingBox(), in the parent's space (the
  // point as it is for a node without a parent): how a touch hits this node.
  bool containsWorldPoint(Vec2 world) const;
  // True when this node and all its ancestors are visible.
  bool isShownInTree() const;

  // Starts `action` on this node now; it is first stepped in the next frame.
  void runAction(std::unique_ptr<Action> action);
  // Stops every action of this node, with every call-back still queued in them. Safe
  // from inside one of this node's own call-backs.
  void stopAllActions();
  int numberOfRunningActions() const;
  std::uint32_t actionEpoch() const { return actionEpoch_; }

  // Steps the first `count` actions (those that existed when the frame began).
  void stepActions(double dt, std::size_t count);
  std::size_t actionCount() const { return actions_.size(); }
  // Drops finished and stopped actions; called between frames.
  void pruneActions();

  // Appends this node's own quads; children are handled by the caller.
  virtual void draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) const;
  // The name the trace and dumps use for this node's class.
  virtual const char* className() const { return "Node"; }

 private:
  void adopt(std::unique_ptr<Node> child, int zOrder, int tag);
  void sortChildren();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Node>> detached_;
  std::vector<std::unique_ptr<Action>> actions_;
  std::uint32_t actionEpoch_ = 0;
  std::uint64_t arrival_ = 0;
  std::uint64_t nextArrival_ = 0;

  int zOrder_ = 0;
  int tag_ = kNoTag;
  Vec2 position_;
  Vec2 anchor_{0.5f, 0.5f};
  bool ignoreAnchorForPosition_ = false;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3B color_;
  Size contentSize_;
};

// Pre-order list of the visible-or-not nodes below and including `root`.
void collectNodes(Node& root, std::vector<Node*>& out);

// Builds the draw list of a tree: hidden nodes and their children are skipped;
// children with negative z-order are drawn before their parent.
void appendDrawList(const Node& root, DrawList& list, const AffineTransform& parentWorld, std::uint8_t parentOpacity);

}  // namespace zuka
