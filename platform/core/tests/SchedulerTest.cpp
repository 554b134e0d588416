// Per-frame, repeating and one-shot call-backs, cancelled by key, on virtual time.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Scheduler.h"

namespace zuka {
namespace {

constexpr double kFrame = 1.0 / 60.0;
const int kOwner = 0;

TEST(SchedulerTest, RepeatingTimerTicksOnTheSecondWithoutDrift) {
  Scheduler s;
  std::vector<int> ticks;
  int frame = 0;
  s.schedule(
      &kOwner, "updateTimer", [&](float) { ticks.push_back(frame); }, 1.0);
  for (frame = 1; frame <= 600; ++frame) s.update(kFrame);
  ASSERT_EQ(ticks.size(), 10u);
  EXPECT_EQ(ticks.front(), 60);
  EXPECT_EQ(ticks.back(), 600);
}

TEST(SchedulerTest, LongFrameCatchesUpEveryInterval) {
  Scheduler s;
  int ticks = 0;
  s.schedule(
      &kOwner, "t", [&](float) { ++ticks; }, 1.0);
  s.update(3.5);
  EXPECT_EQ(ticks, 3);
}

TEST(SchedulerTest, OnceRunsOnceAfterItsDelay) {
  Scheduler s;
  int runs = 0;
  s.scheduleOnce(
      &kOwner, "loadResouce", [&](float) { ++runs; }, 3.5);
  for (int i = 0; i < 209; ++i) s.update(kFrame);
  EXPECT_EQ(runs, 0);
  s.update(kFrame);  // frame 210 ends at 3.5 s
  EXPECT_EQ(runs, 1);
  for (int i = 0; i < 300; ++i) s.update(kFrame);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(s.isScheduled(&kOwner, "loadResouce"));
}

TEST(SchedulerTest, SchedulingTheSameKeyReplacesIt) {
  // An input lock renewed before it expires comes back on after the new delay only.
  Scheduler s;
  int on = 0;
  s.scheduleOnce(
      &kOwner, "setToucheOn", [&](float) { ++on; }, 0.6);
  for (int i = 0; i < 30; ++i) s.update(kFrame);
  s.scheduleOnce(
      &kOwner, "setToucheOn", [&](float) { ++on; }, 0.4);
  for (int i = 0; i < 23; ++i) s.update(kFrame);
  EXPECT_EQ(on, 0);
  s.update(kFrame);
  EXPECT_EQ(on, 1);
}

TEST(SchedulerTest, CallbacksMayCancelAndAddSafely) {
  Scheduler s;
  int a = 0, b = 0, c = 0;
  s.scheduleUpdate(&kOwner, "a", [&](float) {
    ++a;
    s.unschedule(&kOwner, "b");
    if (a == 1) s.scheduleUpdate(&kOwner, "c", [&](float) { ++c; });
  });
  s.scheduleUpdate(&kOwner, "b", [&](float) { ++b; });
  s.update(kFrame);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);  // cancelled before its turn in the same frame
  EXPECT_EQ(c, 0);  // added during the frame: waits for the next
  s.update(kFrame);
  EXPECT_EQ(c, 1);
  s.unscheduleAll(&kOwner);
  s.update(kFrame);
  EXPECT_EQ(a, 2);
}

}  // namespace
}  // namespace zuka

namespace zuka {
namespace {

TEST(SchedulerTest, TellsWhenTheNextCallIsDue) {
  Scheduler s;
  EXPECT_EQ(s.secondsUntilNextCall(), std::numeric_limits<double>::infinity());
  s.scheduleOnce(
      &kOwner, "setToucheOn", [](float) {}, 0.6);
  s.schedule(
      &kOwner, "updateTimer", [](float) {}, 1.0);
  s.update(0.25);
  EXPECT_NEAR(s.secondsUntilNextCall(), 0.35, 1e-9);
  s.update(0.4);  // the lock has run; the timer is next
  EXPECT_NEAR(s.secondsUntilNextCall(), 0.35, 1e-9);
  s.scheduleUpdate(
      &kOwner, "check", [](float) {}, FrameNeed::FollowsChanges);
  EXPECT_NEAR(s.secondsUntilNextCall(), 0.35, 1e-9) << "a call-back that only follows changes asks for no frame";
  s.scheduleUpdate(&kOwner, "animation", [](float) {});
  EXPECT_EQ(s.secondsUntilNextCall(), 0);
}

}  // namespace
}  // namespace zuka
