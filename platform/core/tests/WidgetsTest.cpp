// Labels, colour layers, gradients and the slider, through a scene's input routing.
#include <gtest/gtest.h>

#include "platform/core/DrawList.h"
#include "platform/core/Label.h"
#include "platform/core/Scene.h"
#include "platform/core/Slider.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

TEST(WidgetsTest, LabelSizeFollowsItsText) {
  testing::FakeAssets assets;
  Label label(assets, "alamakota.ttf", 32, "Moves: 0");
  // The fake assets measure 16 units a character at size 32, so these 8 characters give 128 and
  // the 9 of the next text give 144.
  EXPECT_EQ(label.contentSize(), (Size{128, 40}));
  label.setText("Ruchy: 10");
  EXPECT_EQ(label.contentSize().width, 144);
  label.setText("");
  EXPECT_EQ(label.contentSize(), (Size{}));
  DrawList list;
  appendDrawList(label, list, {}, 255);
  // An empty label must add no quad at all, not one of zero size.
  EXPECT_TRUE(list.quads.empty());
}

TEST(WidgetsTest, GradientRunsAlongItsDirection) {
  // Only green differs between the two colours, so that channel alone tells which end a corner
  // got. The direction (0, -1) points down the screen, which puts the first colour at the top.
  GradientLayer g({187, 225, 227, 255}, {187, 255, 227, 255}, {0, -1}, {640, 1136});
  DrawList list;
  appendDrawList(g, list, {}, 255);
  ASSERT_EQ(list.quads.size(), 1u);
  const DrawQuad& q = list.quads[0];
  EXPECT_EQ(q.v[3].color.g, 225);  // top left: the first colour
  EXPECT_EQ(q.v[0].color.g, 255);  // bottom left: the second
  EXPECT_EQ(q.v[2].position, (Vec2{640, 1136}));
}

TEST(WidgetsTest, ColourLayerPlacedByItsAnchorWhenAsked) {
  ColorLayer bar({254, 255, 255, 255}, {138, 1136});
  // With the anchor respected, half of the 138 width, 69, lies left of the position. The plain
  // layer below keeps the default, where the position is the bottom left corner whatever the
  // anchor.
  bar.setIgnoreAnchorForPosition(false);
  bar.setAnchorPoint({0.5f, 0});
  bar.setPosition(121.6f, 0);
  EXPECT_NEAR(bar.boundingBox().minX(), 121.6f - 69, 1e-4);
  ColorLayer plain({0, 0, 0, 100}, {640, 1136});
  plain.setPosition(10, 20);
  EXPECT_EQ(plain.boundingBox().origin, (Vec2{10, 20}));
}

// A slider on top of a layer that also listens. The layer's counters show whether a touch got past
// the slider.
struct SliderScene {
  Scene scene;
  Slider* slider;
  struct Counter : Layer {
    Counter() : Layer({640, 1136}) {}
    void onTouchesBegan(const Touches&) override { ++began; }
    void onTouchesEnded(const Touches&) override { ++ended; }
    int began = 0, ended = 0;
  } * layer;

  SliderScene() {
    layer = scene.addChild(std::make_unique<Counter>());
    layer->enableTouches();
    auto bar = std::make_shared<Texture>("bar.png", Size{200, 20});
    auto knob = std::make_shared<Texture>("knob.png", Size{40, 40});
    slider = layer->addChild(std::make_unique<Slider>(bar, knob));
    slider->setMaxValue(8);
    slider->setScale(0.75f);
    slider->setPosition(430, 822);
    slider->enableTouches();
  }
  // World x of a value along the bar (scale 0.75, centred on 430).
  static float xAt(float fraction) { return 430 - 75 + 150 * fraction; }
};

TEST(WidgetsTest, SliderTakesTouchesThatBeginOnIt) {
  SliderScene s;
  // The bar is 200 wide, so at scale 0.75 it spans 150 world units from 355 to 505, and the
  // fraction 0.5 falls on 430. Fractions below 0 or above 1 give points beyond its ends.
  s.scene.dispatchTouches(TouchPhase::Began, {{1, {SliderScene::xAt(0.5f), 822}}});
  EXPECT_EQ(s.slider->value(), 4);
  EXPECT_EQ(s.layer->began, 0);
  s.scene.dispatchTouches(TouchPhase::Moved, {{1, {SliderScene::xAt(0.36f), 900}}});  // off the bar, still its touch
  // 0.36 of 8 is 2.88, which settles on the whole value 3.
  EXPECT_EQ(s.slider->value(), 3);
  s.scene.dispatchTouches(TouchPhase::Moved, {{1, {SliderScene::xAt(-1), 822}}});
  EXPECT_EQ(s.slider->value(), 0);
  s.scene.dispatchTouches(TouchPhase::Ended, {{1, {SliderScene::xAt(2), 822}}});
  // Twice the bar's length would be 16, so the value is held at the maximum. The final position
  // counts even though the touch ends off the bar.
  EXPECT_EQ(s.slider->value(), 8);
  EXPECT_EQ(s.layer->ended, 0);
  // Elsewhere the layer gets the touch.
  s.scene.dispatchTouches(TouchPhase::Began, {{2, {100, 100}}});
  EXPECT_EQ(s.layer->began, 1);
}

TEST(WidgetsTest, SliderKnobScalesWithoutMovingTheValue) {
  SliderScene s;
  s.slider->setValue(2);
  s.slider->knob().setScale(0.7f);
  EXPECT_EQ(s.slider->value(), 2);
  // The knob's position is in the slider's own units, before its 0.75 scale: 2 of 8 along a bar of
  // 200 is 50.
  EXPECT_NEAR(s.slider->knob().position().x, 50, 1e-4);
  s.slider->setValue(11);
  EXPECT_EQ(s.slider->value(), 8);
}

}  // namespace
}  // namespace zuka
