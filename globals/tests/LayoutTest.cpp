// The layout values for the frames of phones, tablets and landscape screens.
#include <gtest/gtest.h>

#include <utility>

#include "globals/Layout.h"

namespace zuka {
namespace {

TEST(LayoutTest, WorkedFrames) {
  struct Case {
    Size frame;
    Size screen, view;
    float x, y, background, longDiff;
    ResolutionPolicy policy;
  };
  const Case cases[] = {
      // A 16:9 phone is just taller than the design: the phone case.
      {{1080, 1920}, {640, 1136}, {640, 1137.78f}, 0, 0.889f, 1.00156f, 0, ResolutionPolicy::FixedWidth},
      {{1080, 2340}, {640, 1136}, {640, 1386.67f}, 0, 125.33f, 1.2207f, 50, ResolutionPolicy::FixedWidth},
      {{1536, 2048}, {640, 1136}, {852, 1136}, 106, 0, 1.33125f, 0, ResolutionPolicy::FixedHeight},
      // Exactly the design's proportions: greater-or-equal takes the phone case.
      {{640, 1136}, {640, 1136}, {640, 1136}, 0, 0, 1, 0, ResolutionPolicy::FixedWidth},
      {{1280, 2272}, {640, 1136}, {640, 1136}, 0, 0, 1, 0, ResolutionPolicy::FixedWidth},
      {{1920, 1080}, {1136, 640}, {2019.56f, 1136}, 689.78f, 0, 3.15556f, 0, ResolutionPolicy::FixedHeight},
      {{1280, 720}, {1136, 640}, {2019.56f, 1136}, 689.78f, 0, 3.15556f, 0, ResolutionPolicy::FixedHeight},
      {{405, 720}, {640, 1136}, {640, 1137.78f}, 0, 0.889f, 1.00156f, 0, ResolutionPolicy::FixedWidth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.frame.width << "x" << c.frame.height);
    const Layout l = computeLayout(c.frame);
    EXPECT_EQ(l.values.CurscreenSize, c.frame);
    EXPECT_EQ(l.values.screenSize, c.screen);
    EXPECT_NEAR(l.values.ViewResolutionSize.width, c.view.width, 0.01);
    EXPECT_NEAR(l.values.ViewResolutionSize.height, c.view.height, 0.01);
    EXPECT_NEAR(l.values.GameLayerPositionX, c.x, 0.01);
    EXPECT_NEAR(l.values.GameLayerPositionY, c.y, 0.01);
    EXPECT_NEAR(l.values.BackgroundScale, c.background, 1e-4);
    EXPECT_EQ(l.values.LongdeviceScaleYDiff, c.longDiff);
    EXPECT_EQ(l.policy, c.policy);
  }
}

TEST(LayoutTest, TallPhoneCorrectionStartsAbove1186) {
  // 640 / w * h = 1186 exactly at h = 1186 for a 640-wide frame.
  EXPECT_EQ(computeLayout({640, 1186}).values.LongdeviceScaleYDiff, 0);
  EXPECT_EQ(computeLayout({640, 1187}).values.LongdeviceScaleYDiff, 50);
}

TEST(LayoutTest, AdaptedPositionsStretchPerAxis) {
  const LayoutValues v = computeLayout({1080, 2340}).values;
  const Vec2 p = v.adapted(55, 1081);
  EXPECT_NEAR(p.x, 55, 1e-4);
  EXPECT_NEAR(p.y - v.LongdeviceScaleYDiff, 1269.5, 0.05);  // the settings back button
}

// A window's frame: tall windows are the frame, wide ones frame a phone of their height.
TEST(LayoutTest, PortraitFrameOfAWindow) {
  const std::pair<Size, Size> cases[] = {
      {{405, 720}, {405, 720}},  {{720, 720}, {720, 720}},
      {{1280, 720}, {405, 720}}, {{1920, 1080}, {608, 1080}},  // 607.5 rounds up, as the page rounds
      {{3, 1}, {1, 1}},
  };
  for (const auto& [window, frame] : cases) {
    SCOPED_TRACE(::testing::Message() << window.width << "x" << window.height);
    EXPECT_EQ(portraitFrame(window), frame);
  }
  // What a landscape window now shows is the phone layout, with nothing off screen.
  EXPECT_EQ(computeLayout(portraitFrame({1280, 720})).values.screenSize, Size(640, 1136));
}

}  // namespace
}  // namespace zuka
