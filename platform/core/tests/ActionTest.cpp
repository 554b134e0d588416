// Timings, end values and cancellation of timed actions, stepped on virtual time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/core/Action.h"
#include "platform/core/Node.h"

namespace zuka {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Steps a lone node's actions the way a scene does, frame by frame.
struct Bench {
  Node node;
  void step(double dt) {
    // The count is taken before any action runs, so it leaves out those that a callback starts
    // during this step.
    node.stepActions(dt, node.actionCount());
    node.pruneActions();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) step(kFrame);
  }
};

TEST(ActionTest, EndValuesAreExactAfterFrameSteps) {
  Bench b;
  b.node.setPosition(0.1f, 0.7f);
  b.node.runAction(act::spawn(act::moveTo(0.3, {10.3f, -7.9f}), act::scaleTo(0.3, 0.9f, 0.1f),
                              act::rotateBy(0.3, -1080.0f), act::fadeTo(0.3, 150)));
  // 17 frames are 0.283 s, just short of the end. The spawn counts as one running action, whatever
  // the number of its parts.
  b.frames(17);
  EXPECT_EQ(b.node.numberOfRunningActions(), 1);
  b.frames(1);  // 18 frames are 0.3 s
  EXPECT_EQ(b.node.numberOfRunningActions(), 0);
  // Compared exactly on purpose: adding a difference to a start such as 0.1 can miss 10.3 by a
  // rounding, so the last step has to give the end value itself.
  EXPECT_EQ(b.node.position(), (Vec2{10.3f, -7.9f}));
  EXPECT_EQ(b.node.scaleX(), 0.9f);
  EXPECT_EQ(b.node.scaleY(), 0.1f);
  EXPECT_EQ(b.node.rotation(), -1080.0f);
  EXPECT_EQ(b.node.opacity(), 150);
}

TEST(ActionTest, EasingValues) {
  struct Case {
    EaseKind kind;
    float param;
    double t, expected;
  };
  // In raises the time to the power of the parameter (0.5^2 = 0.25), Out to its inverse
  // (0.25^(1/2) = 0.5). The cases at 0 and 1 pin the ends, which an ease must not shift.
  const Case cases[] = {
      {EaseKind::In, 2, 0.5, 0.25},
      {EaseKind::In, 2, 1, 1},
      {EaseKind::Out, 2, 0.25, 0.5},
      {EaseKind::Out, 2.5f, 0, 0},
      {EaseKind::ElasticOut, 0.3f, 0, 0},
      {EaseKind::ElasticOut, 0.3f, 1, 1},
      // 2^-5 * sin((0.5 - 0.075) * 2 pi / 0.3) + 1
      {EaseKind::ElasticOut, 0.3f, 0.5, std::pow(2.0, -5.0) * std::sin((0.5 - 0.3f / 4.0) * 2 * M_PI / 0.3f) + 1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Ease::apply(c.kind, c.param, c.t), c.expected, 1e-9) << static_cast<int>(c.kind) << " t=" << c.t;
}

TEST(ActionTest, EasedScaleFollowsTheCurveAndEndsExactly) {
  Bench b;
  b.node.setScale(0, 1);
  b.node.runAction(act::easeIn(2, act::scaleTo(0.15, 1, 1)));
  // Half of 0.15 s is progress 0.5, which the ease turns into 0.5^2 = 0.25 of the way from 0 to 1.
  b.step(0.075);
  EXPECT_NEAR(b.node.scaleX(), 0.25f, 1e-6);
  b.step(0.075);
  EXPECT_EQ(b.node.scaleX(), 1.0f);
}

// An elastic ease of period 0.3 over 1 s runs past its end early on: at 0.2 s it stands
// 12.5 % beyond it.
constexpr float kPeriod = 0.3f;
// By the formula checked above: 2^-2 * sin((0.2 - 0.075) * 2 pi / 0.3) + 1 = 0.25 * 0.5 + 1 =
// 1.125.
const double kOvershoot = Ease::apply(EaseKind::ElasticOut, kPeriod, 0.2);

TEST(ActionTest, AnOvershootingEaseIsAppliedAsItIsAndTheEndComesWithTheTime) {
  // Without a real overshoot the cases below would pass and prove nothing, so the test stops here
  // if the curve changes.
  ASSERT_GT(kOvershoot, 1.1);
  struct Case {
    const char* what;
    std::function<ActionPtr()> action;  // over 1 s, from a node at the origin, scale 1, opacity 0
    std::function<float(const Node&)> read;
    double atOvershoot, atEnd;
  };
  // With progress at 1.125 the move stands at 112.5, the scale at 2.125 and the turn at 101.25
  // degrees. The first fade reaches 225, which still fits an opacity; the second would reach 270
  // and is held at 255, then comes back down to 240.
  const Case cases[] = {
      {"move to",
       [] {
         return act::moveTo(1, {100, 40});
       },
       [](const Node& n) { return n.position().x; }, 100 * kOvershoot, 100},
      {"scale to", [] { return act::scaleTo(1, 2); }, [](const Node& n) { return n.scaleY(); }, 1 + kOvershoot, 2},
      {"rotate by", [] { return act::rotateBy(1, 90); }, [](const Node& n) { return n.rotation(); }, 90 * kOvershoot,
       90},
      {"fade to", [] { return act::fadeTo(1, 200); }, [](const Node& n) { return float(n.opacity()); },
       std::round(200 * kOvershoot), 200},
      {"fade to, the overshoot held at full opacity", [] { return act::fadeTo(1, 240); },
       [](const Node& n) { return float(n.opacity()); }, 255, 240},
  };
  for (const Case& c : cases) {
    Bench b;
    b.node.setOpacity(0);
    b.node.runAction(act::elasticOut(kPeriod, c.action()));
    b.step(0.2);
    EXPECT_NEAR(c.read(b.node), c.atOvershoot, 1e-3) << c.what;
    // The eased progress is past 1 while just 0.2 s of the 1 s have gone by. An action that took
    // its progress for its end would already have stopped here, at the overshot value.
    EXPECT_EQ(b.node.numberOfRunningActions(), 1) << c.what;
    b.step(0.8);
    EXPECT_EQ(c.read(b.node), static_cast<float>(c.atEnd)) << c.what;
    EXPECT_EQ(b.node.numberOfRunningActions(), 0) << c.what;
  }
}

TEST(ActionTest, EasedCompositesEndWithTheirTimeNotWithTheirEasedProgress) {
  struct Case {
    const char* what;
    std::function<ActionPtr(Node& other, std::function<void()> mark)> action;  // over 1 s
    bool readsOther;
    double scaleAtOvershoot;
    int callsAtOvershoot, callsAtEnd;
  };
  // The overshoot puts the eased time at 1.125 s. A part that lasts to the end of the action is
  // carried past its end value and its follow-up call waits; a step that ends at 0.5 s is simply
  // over, so it rests at 2 and the call behind it has run. The closing delay in the second case
  // makes that sequence 1 s long, so its scale step is not the last.
  const Case cases[] = {
      {"a sequence's last step, and the call that ends it",
       [](Node&, auto mark) { return act::sequence(act::scaleTo(1, 2), act::call(mark)); }, false, 1 + kOvershoot, 0,
       1},
      {"a sequence's step that the eased time has passed ends, once",
       [](Node&, auto mark) { return act::sequence(act::scaleTo(0.5, 2), act::call(mark), act::delay(0.5)); }, false, 2,
       1, 1},
      {"a spawn's longest part",
       [](Node&, auto mark) { return act::spawn(act::scaleTo(1, 2), act::sequence(act::delay(0.5), act::call(mark))); },
       false, 1 + kOvershoot, 1, 1},
      {"a step run on another node", [](Node& other, auto) { return act::targeted(other, act::scaleTo(1, 2)); }, true,
       1 + kOvershoot, 0, 0},
  };
  for (const Case& c : cases) {
    Bench b;
    Node other;
    int calls = 0;
    b.node.runAction(act::elasticOut(kPeriod, c.action(other, [&] { ++calls; })));
    // The targeted case has to change the other node, so the scale is read there; the bench's node
    // just holds the action.
    const Node& scaled = c.readsOther ? other : b.node;
    b.step(0.2);
    EXPECT_NEAR(scaled.scaleX(), c.scaleAtOvershoot, 1e-5) << c.what;
    EXPECT_EQ(calls, c.callsAtOvershoot) << c.what;
    b.step(0.8);
    EXPECT_EQ(scaled.scaleX(), 2.0f) << c.what;
    // The counter is never reset, so a call made at the overshoot must not be made again when the
    // curve comes back and the time runs out.
    EXPECT_EQ(calls, c.callsAtEnd) << c.what;
    EXPECT_EQ(b.node.numberOfRunningActions(), 0) << c.what;
  }
}

TEST(ActionTest, ARepeatForeverAsAPartOfAnotherActionIsRefused) {
  // It would never end, so the action holding it would cut it off at once.
  Node other;
  // Kept as functions because building the holder is what fails; made here directly, the first
  // would end the test itself.
  const std::function<ActionPtr()> holders[] = {
      [] { return act::sequence(act::delay(1), act::repeatForever(act::rotateBy(1, 360))); },
      [] { return act::spawn(act::scaleTo(1, 2), act::repeatForever(act::rotateBy(1, 360))); },
      [] { return act::easeIn(2, act::repeatForever(act::rotateBy(1, 360))); },
      [&] { return act::targeted(other, act::repeatForever(act::rotateBy(1, 360))); },
      [] { return act::repeatForever(act::repeatForever(act::rotateBy(1, 360))); },
  };
  // The death is expected in debug builds alone. With NDEBUG the statement just runs, and the
  // holder is built and dropped.
  for (const auto& holder : holders) EXPECT_DEBUG_DEATH(holder(), "a repeat-forever never ends");
}

TEST(ActionTest, SequenceCarriesLeftoverTimeWithoutDrift) {
  // A long frame ending inside the second step must not delay the third.
  Bench b;
  std::vector<double> at;
  double now = 0;
  // Notes the end of the frame in which the call is made, since now is moved on before the step.
  auto mark = [&] { at.push_back(now); };
  b.node.runAction(act::sequence(act::delay(0.3), act::call(mark), act::delay(0.3), act::call(mark), act::delay(0.3),
                                 act::call(mark)));
  // The frames end at 0.25, 0.65, 0.75 and 0.9. The second one passes the 0.6 mark by 0.05 s,
  // which must count towards the third delay; if it were lost, that delay would run until 0.95 and
  // the last call would be missing.
  for (double dt : {0.25, 0.4, 0.1, 0.15}) {
    now += dt;
    b.step(dt);
  }
  ASSERT_EQ(at.size(), 3u);
  EXPECT_DOUBLE_EQ(at[0], 0.65);  // due at 0.3, seen in the frame that ends at 0.65
  EXPECT_DOUBLE_EQ(at[1], 0.65);  // due at 0.6: the same long frame reaches it
  EXPECT_DOUBLE_EQ(at[2], 0.9);   // due at 0.9: no drift from the long frame
}

TEST(ActionTest, ZeroDurationJumpsToTheEnd) {
  Bench b;
  b.node.runAction(act::moveTo(0, {5, 6}));
  // One step is enough: with no duration to divide by, the action has to go straight to its end.
  b.step(kFrame);
  EXPECT_EQ(b.node.position(), (Vec2{5, 6}));
}

TEST(ActionTest, RelativeActionsStartFromTheStateAtTheirStart) {
  Bench b;
  b.node.setPosition(10, 10);
  b.node.setRotation(30);
  // The moveBy must take its start when its turn comes, at (100, 10), which gives (100, 60). Had
  // it read the position when the sequence was built, it would start from (10, 10). The turn
  // likewise adds 90 to the 30 already there.
  b.node.runAction(act::sequence(act::moveTo(0.1, {100, 10}), act::moveBy(0.1, {0, 50}), act::rotateBy(0.1, 90)));
  b.frames(18);
  EXPECT_EQ(b.node.position(), (Vec2{100, 60}));
  EXPECT_EQ(b.node.rotation(), 120.0f);
}

TEST(ActionTest, OverlappingMovesAddUp) {
  Bench b;
  b.node.runAction(act::moveBy(0.3, {0, 30}));
  b.frames(6);
  // The first move is a third done, at y = 10, and has 20 left to add while the second adds its
  // 60. Each must add to the position it finds; writing its own start plus progress would wipe out
  // the other's share.
  b.node.runAction(act::moveBy(0.3, {0, 60}));
  b.frames(30);
  EXPECT_NEAR(b.node.position().y, 90.0f, 1e-4);
}

TEST(ActionTest, BezierPassesItsEndPointExactly) {
  Bench b;
  b.node.setPosition(320, 568);
  b.node.runAction(act::bezierTo(1.5, {512, 568}, {320, 908.8f}, {640, 1363.2f}));
  // 45 frames are 0.75 s, half of the 1.5 s. The expected x is 40 + 192 + 120 + 80 = 432.
  b.frames(45);
  // Half way: 1/8 start + 3/8 c1 + 3/8 c2 + 1/8 end.
  EXPECT_NEAR(b.node.position().x, 0.125f * 320 + 0.375f * 512 + 0.375f * 320 + 0.125f * 640, 1e-3);
  b.frames(45);
  EXPECT_EQ(b.node.position(), (Vec2{640, 1363.2f}));
}

TEST(ActionTest, StoppingCancelsQueuedCallbacksEvenFromInsideOne) {
  Bench b;
  int late = 0, early = 0;
  // The stop comes from inside the sequence being stepped. The call right behind it is due in the
  // same frame and must be dropped as well, not just the one after the delay.
  b.node.runAction(act::sequence(act::call([&] {
                                   ++early;
                                   b.node.stopAllActions();
                                 }),
                                 act::call([&] { ++late; }), act::delay(1), act::call([&] { ++late; })));
  // Two seconds, well past the 1 s delay, so a surviving sequence would have made its last call.
  b.frames(120);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(b.node.numberOfRunningActions(), 0);
}

TEST(ActionTest, ActionsStartedAfterAStopSurviveIt) {
  Bench b;
  int ran = 0;
  // The stop must reach the old sequence and spare the one started just after it. Adding 100 tells
  // the failures apart: 101 means the old sequence went on, 0 that the new one was lost.
  b.node.runAction(act::sequence(act::delay(0.1), act::call([&] {
                                   b.node.stopAllActions();
                                   b.node.runAction(act::sequence(act::delay(0.1), act::call([&] { ++ran; })));
                                 }),
                                 act::call([&] { ran += 100; })));
  b.frames(20);
  EXPECT_EQ(ran, 1);
}

TEST(ActionTest, TargetedStepsAreCancelledWithTheTimelineThatHoldsThem) {
  // A card's flip: the back shrinks, then a step of the back's timeline grows the front.
  Bench back;
  Node front;
  front.setScale(0, 1);
  // The second step moves front, but it belongs to the timeline on back, so stopping back has to
  // stop it too.
  back.node.runAction(act::sequence(act::scaleTo(0.15, 0, 1), act::targeted(front, act::scaleTo(0.15, 1, 1))));
  back.frames(12);  // 0.2 s: the front has started growing
  back.node.stopAllActions();
  // Half a second more, enough to finish the growth if it were still running. The front stays
  // about a third grown, having had 0.05 s of its 0.15 s.
  back.frames(30);
  EXPECT_GT(front.scaleX(), 0.0f);
  EXPECT_LT(front.scaleX(), 1.0f);
}

TEST(ActionTest, SpawnLastsAsLongAsItsLongestPart) {
  Bench b;
  int done = 0;
  b.node.runAction(
      act::sequence(act::spawn(act::scaleTo(1, 0.15f), act::rotateBy(1.5, 360)), act::call([&] { ++done; })));
  // At 1 s the scale is done but the turn has 0.5 s to go, so the call behind the spawn must still
  // wait.
  b.frames(60);
  EXPECT_EQ(b.node.scaleX(), 0.15f);
  EXPECT_EQ(done, 0);
  b.frames(30);
  EXPECT_EQ(b.node.rotation(), 360.0f);
  EXPECT_EQ(done, 1);
}

TEST(ActionTest, RepeatForeverKeepsItsPeriod) {
  Bench b;
  std::vector<int> blinkFrames;
  int frame = 0;
  b.node.runAction(act::repeatForever(
      act::sequence(act::delay(0.5), act::call([&] { blinkFrames.push_back(frame); }), act::delay(1))));
  // The callback reads frame by reference, so it must hold the number of the frame being stepped.
  // The first blink comes at 0.5 s, frame 30, and the period of 1.5 s adds 90 frames each time;
  // the next would be frame 390, after the loop.
  for (frame = 1; frame <= 360; ++frame) b.step(kFrame);
  EXPECT_EQ(blinkFrames, (std::vector<int>{30, 120, 210, 300}));
}

TEST(ActionTest, HideAndShowAreSteps) {
  Bench b;
  b.node.runAction(act::sequence(act::hide(), act::delay(0.1), act::show(), act::delay(0.1), act::hide()));
  // Hiding takes no time, so the first frame already shows it.
  b.step(kFrame);
  EXPECT_FALSE(b.node.isVisible());
  // The show is due at 0.1 s, frame 6, and is looked at on frame 7; the last hide is due at frame
  // 12 and looked at on frame 13. The spare frame keeps rounding in the summed frame times from
  // deciding the test.
  b.frames(6);
  EXPECT_TRUE(b.node.isVisible());
  b.frames(6);
  EXPECT_FALSE(b.node.isVisible());
}

}  // namespace
}  // namespace zuka
