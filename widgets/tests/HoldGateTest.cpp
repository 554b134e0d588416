// The gate's timeline watches its own finger: no screen needs to hear the lift for the
// gate to stop, and a touch the system cancels stops it as a lift does.
#include <gtest/gtest.h>

#include "platform/core/Director.h"
#include "platform/testing/Recorders.h"
#include "widgets/HoldGate.h"

namespace zuka {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(HoldGateTest, StopsOnceItsFingerHasEndedWhoeverHearsIt) {
  struct Case {
    const char* name;
    TouchPhase ending;  // what happens to the finger at 0.3 s; Began: nothing
    int litAt05;
    bool completed;
  };
  const Case cases[] = {
      {"held", TouchPhase::Began, 3, true},
      {"lifted", TouchPhase::Ended, 0, false},
      {"cancelled", TouchPhase::Cancelled, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Director d;
    auto scene = std::make_unique<Scene>();
    testing::FakeAssets assets;
    HoldGate* gate = scene->addChild(std::make_unique<HoldGate>(assets, 30));
    d.runWithScene(std::move(scene));
    // No layer listens: only the director sees the finger.
    d.dispatchTouches(TouchPhase::Began, {{3, {1, 1}}});
    bool completed = false;
    gate->start(GateFinger::of(d, {3, {1, 1}}), [&] { completed = true; });
    for (int i = 0; i < 18; ++i) d.step(kFrame);
    if (c.ending != TouchPhase::Began) d.dispatchTouches(c.ending, {{3, {1, 1}}});
    for (int i = 0; i < 12; ++i) d.step(kFrame);
    EXPECT_EQ(gate->litFills(), c.litAt05);
    EXPECT_EQ(gate->isVisible(), c.ending == TouchPhase::Began);
    for (int i = 0; i < 30; ++i) d.step(kFrame);
    EXPECT_EQ(completed, c.completed);
  }
}

}  // namespace
}  // namespace zuka
