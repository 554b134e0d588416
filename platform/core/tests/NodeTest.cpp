// Children order, transforms through moved, scaled and rotated parents, hit boxes and
// the draw list.
#include <gtest/gtest.h>

#include "platform/core/DrawList.h"
#include "platform/core/Node.h"
#include "platform/core/Sprite.h"

namespace zuka {
namespace {

void expectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}

std::unique_ptr<Node> sized(Size s) {
  auto n = std::make_unique<Node>();
  n->setContentSize(s);
  return n;
}

TEST(NodeTest, ChildrenRunByZOrderThenArrival) {
  Node root;
  Node* a = root.addChild(std::make_unique<Node>(), 1, 10);
  Node* b = root.addChild(std::make_unique<Node>(), 0, 11);
  Node* c = root.addChild(std::make_unique<Node>(), 1, 12);
  Node* d = root.addChild(std::make_unique<Node>(), -1, 13);
  std::vector<Node*> order;
  for (const auto& k : root.children()) order.push_back(k.get());
  EXPECT_EQ(order, (std::vector<Node*>{d, b, a, c}));
  EXPECT_EQ(root.childByTag(12), c);
  EXPECT_EQ(root.childByTag(99), nullptr);
  b->setZOrder(5);
  EXPECT_EQ(root.children().back().get(), b);
}

TEST(NodeTest, WorldConversionsThroughATransformedChain) {
  Node root;
  Node* parent = root.addChild(sized({100, 50}));
  parent->setPosition(200, 300);
  parent->setScale(2, 0.5f);
  parent->setRotation(90);  // a quarter turn clockwise
  Node* child = parent->addChild(sized({10, 10}));
  child->setPosition(20, 10);

  // The parent's anchor (50, 25) sits at (200, 300); its local +x points down on screen.
  const Vec2 world = child->convertToWorldSpace({5, 5});  // the child's centre = parent (20, 10)
  const Vec2 expected{200 + (10 - 25) * 0.5f, 300 - (20 - 50) * 2.0f};
  expectNear(world, expected);
  expectNear(child->convertToNodeSpace(world), {5, 5});

  // A touch hits the child where the child is drawn, not where its box would be
  // without the parent's turn and scale.
  EXPECT_TRUE(child->containsWorldPoint(world));
  EXPECT_FALSE(child->containsWorldPoint({world.x + 8, world.y}));  // 16 along the parent's y: outside
  EXPECT_FALSE(child->containsWorldPoint({20 + 5, 10 + 5}));
  EXPECT_TRUE(sized({10, 10})->containsWorldPoint({5, 5}));  // no parent: the point as it is
}

TEST(NodeTest, BoundingBoxIsInTheParentsSpace) {
  struct Case {
    Vec2 anchor;
    float sx, sy, rotation;
    Rect expected;
  };
  const Case cases[] = {
      {{0.5f, 0.5f}, 1, 1, 0, {90, 180, 20, 40}},    {{0, 0}, 1, 1, 0, {100, 200, 20, 40}},
      {{0.5f, 0.5f}, 2, 0.5f, 0, {80, 190, 40, 20}}, {{0.5f, 0.5f}, 1, 1, 90, {80, 190, 40, 20}},
      {{0.5f, 0.5f}, 0, 1, 0, {100, 180, 0, 40}},  // a face-down card front: no width
  };
  for (const Case& c : cases) {
    Node n;
    n.setContentSize({20, 40});
    n.setAnchorPoint(c.anchor);
    n.setPosition(100, 200);
    n.setScale(c.sx, c.sy);
    n.setRotation(c.rotation);
    const Rect r = n.boundingBox();
    EXPECT_NEAR(r.minX(), c.expected.minX(), 1e-3);
    EXPECT_NEAR(r.minY(), c.expected.minY(), 1e-3);
    EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-3);
    EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-3);
  }
}

TEST(NodeTest, HiddenNodesAndTheirChildrenAreNotDrawn) {
  auto tex = std::make_shared<Texture>("a.png", Size{10, 10});
  Node root;
  Node* holder = root.addChild(std::make_unique<Node>());
  holder->addChild(std::make_unique<Sprite>(tex));
  root.addChild(std::make_unique<Sprite>(tex), 1);
  DrawList list;
  appendDrawList(root, list, {}, 255);
  EXPECT_EQ(list.quads.size(), 2u);
  holder->setVisible(false);
  list.clear();
  appendDrawList(root, list, {}, 255);
  EXPECT_EQ(list.quads.size(), 1u);
  EXPECT_FALSE(holder->children().front()->isShownInTree());
}

TEST(NodeTest, OpacityPassesDownAndColourTints) {
  auto tex = std::make_shared<Texture>("a.png", Size{10, 20});
  Node root;
  root.setOpacity(128);
  Sprite* s = root.addChild(std::make_unique<Sprite>(tex));
  s->setOpacity(128);
  s->setColor({255, 0, 10});
  s->setPosition(50, 50);
  DrawList list;
  appendDrawList(root, list, {}, 255);
  ASSERT_EQ(list.quads.size(), 1u);
  const DrawQuad& q = list.quads[0];
  EXPECT_EQ(q.v[0].color, (Color4B{255, 0, 10, 64}));
  EXPECT_EQ(q.v[0].position, (Vec2{45, 40}));
  EXPECT_EQ(q.v[2].position, (Vec2{55, 60}));
  EXPECT_EQ(q.v[0].uv, (Vec2{0, 1}));  // bottom left of the node is the last pixel row
}

TEST(NodeTest, ChildrenBelowZeroAreDrawnBeforeTheirParent) {
  auto a = std::make_shared<Texture>("a.png", Size{1, 1});
  auto b = std::make_shared<Texture>("b.png", Size{1, 1});
  Node root;
  Sprite* parent = root.addChild(std::make_unique<Sprite>(a));
  parent->addChild(std::make_unique<Sprite>(b), -1);
  DrawList list;
  appendDrawList(root, list, {}, 255);
  ASSERT_EQ(list.quads.size(), 2u);
  EXPECT_EQ(list.quads[0].texture, b.get());
  EXPECT_EQ(list.quads[1].texture, a.get());
}

TEST(NodeTest, RemovedNodeStaysValidButLeavesTheTree) {
  Node root;
  Node* child = root.addChild(std::make_unique<Node>(), 0, 7);
  child->removeFromParent();
  EXPECT_EQ(root.childByTag(7), nullptr);
  EXPECT_EQ(child->parent(), nullptr);
  child->setPosition(1, 2);  // still alive: the former parent keeps it
  EXPECT_EQ(child->position(), (Vec2{1, 2}));
}

TEST(NodeTest, TrimmedSheetFrameKeepsItsUntrimmedSize) {
  auto sheet = std::make_shared<Texture>("sheet.png", Size{100, 100});
  SpriteFrame f{sheet, Rect{10, 20, 30, 40}, false, Vec2{2, -3}, Size{50, 60}};
  Sprite s(f);
  EXPECT_EQ(s.contentSize(), (Size{50, 60}));
  DrawList list;
  appendDrawList(s, list, {}, 255);
  ASSERT_EQ(list.quads.size(), 1u);
  // Centred in 50 x 60, moved by (2, -3), around the default anchor at the centre.
  EXPECT_EQ(list.quads[0].v[0].position, (Vec2{-25 + 10 + 2, -30 + 10 - 3}));
  EXPECT_EQ(list.quads[0].v[2].uv, (Vec2{0.4f, 0.2f}));
}

// A backdrop in the middle of a wider and taller visible area goes on beyond each edge,
// turned over so that every edge meets its own mirror image, cut to what can be seen;
// its own quad is drawn first and as always.
TEST(NodeTest, AMirroredBackdropCoversTheVisibleAreaAndNoMore) {
  auto tex = std::make_shared<Texture>("back.png", Size{10, 10});
  Node root;
  Sprite* s = root.addChild(std::make_unique<Sprite>(tex));
  s->setPosition(15, 7.5f);
  s->setMirroredToCover(true);
  DrawList list;
  list.visibleSize = {30, 15};
  appendDrawList(root, list, {}, 255);
  ASSERT_EQ(list.quads.size(), 9u);
  EXPECT_EQ(list.quads[0].v[0].position, (Vec2{10, 2.5f}));
  float area = 0;
  for (const DrawQuad& q : list.quads) {
    EXPECT_EQ(q.texture, tex.get());
    area += (q.v[2].position.x - q.v[0].position.x) * (q.v[2].position.y - q.v[0].position.y);
    EXPECT_TRUE(q.v[0].position.x >= 0 && q.v[0].position.y >= 0 && q.v[2].position.x <= 30 && q.v[2].position.y <= 15);
  }
  EXPECT_FLOAT_EQ(area, 30 * 15);
  auto at = [&](Vec2 bottomLeft) {
    for (const DrawQuad& q : list.quads)
      if (q.v[0].position == bottomLeft) return q;
    ADD_FAILURE() << "no copy at " << bottomLeft.x << "," << bottomLeft.y;
    return DrawQuad{};
  };
  // Right of it: its right edge (u 1) again at the seam, running back to u 0.
  const DrawQuad right = at({20, 2.5f});
  EXPECT_EQ(right.v[0].uv, (Vec2{1, 1}));
  EXPECT_EQ(right.v[1].uv, (Vec2{0, 1}));
  // Above it, cut to 2.5 units: its top row (v 0) at the seam, a quarter of the way back.
  const DrawQuad above = at({10, 12.5f});
  EXPECT_EQ(above.v[0].uv, (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(above.v[3].uv.y, 0.25f);

  // Scaled to nearly nothing it would need thousands of copies: it keeps to itself.
  s->setScale(0.01f);
  list.clear();
  appendDrawList(root, list, {}, 255);
  EXPECT_EQ(list.quads.size(), 1u);
}

}  // namespace
}  // namespace zuka
