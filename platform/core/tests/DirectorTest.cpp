// Scenes, replacement at frame boundaries, fades that keep the old scene running, the
// input switch, background, and the two resolution policies.
#include <gtest/gtest.h>

#include "platform/core/Action.h"
#include "platform/core/Director.h"
#include "platform/testing/TouchLog.h"

namespace zuka {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Counts calls rather than touches: two fingers landing in one event add one. Two scenes can share
// the counters, which belong to the test.
struct Probe : Layer {
  explicit Probe(int* began, int* keys) : Layer({640, 1136}), began_(began), keys_(keys) {}
  void onTouchesBegan(const Touches& t) override {
    ++*began_;
    last = t.back().location;
  }
  void onKeyReleased(Key) override { ++*keys_; }
  int* began_;
  int* keys_;
  Vec2 last;
};

struct Made {
  std::unique_ptr<Scene> scene;
  Probe* layer;
};

Made makeScene(const std::string& name, int* began, int* keys) {
  auto s = std::make_unique<Scene>();
  s->setName(name);
  Probe* p = s->addChild(std::make_unique<Probe>(began, keys));
  p->enableTouches();
  p->enableKeys();
  return {std::move(s), p};
}

// Turns director events into lines of text, so one comparison checks both the events and their
// order. std::to_string writes six decimals, so a replacement without a fade reads 0.000000.
struct Log : DirectorObserver {
  std::vector<std::string> lines;
  void replaceRequested(const Scene& next, double fade) override {
    lines.push_back("replace " + next.name() + " " + std::to_string(fade));
  }
  void sceneRunning(const Scene& s) override { lines.push_back("running " + s.name()); }
  void inputEnabledChanged(bool on) override { lines.push_back(on ? "input on" : "input off"); }
};

TEST(DirectorTest, ReplacementFromACallbackHappensAtTheFrameBoundary) {
  Director d;
  Log log;
  d.setObserver(&log);
  int began = 0, keys = 0;
  Made a = makeScene("A", &began, &keys);
  Scene* first = a.scene.get();
  d.runWithScene(std::move(a.scene));
  bool stillA = false;
  first->runAction(act::sequence(act::delay(0.1), act::call([&] {
                                   d.replaceScene(makeScene("B", &began, &keys).scene);
                                   stillA = d.runningScene() == first;  // not yet replaced
                                 })));
  // Six frames of 1/60 s make up the 0.1 s delay, so the call fires within these steps, and B must
  // be running by the time the last one returns.
  for (int i = 0; i < 6; ++i) d.step(kFrame);
  EXPECT_TRUE(stillA);
  EXPECT_EQ(d.runningScene()->name(), "B");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"running A", "replace B 0.000000", "running B"}));
}

TEST(DirectorTest, FadeKeepsTheOldSceneRunningAndTakingInput) {
  Director d;
  int began = 0, keys = 0;
  Made a = makeScene("A", &began, &keys);
  Scene* old = a.scene.get();
  Node* spinner = old->addChild(std::make_unique<Node>());
  spinner->runAction(act::rotateBy(1.0, 360));
  d.runWithScene(std::move(a.scene));
  d.replaceScene(makeScene("B", &began, &keys).scene, 0.8);
  d.step(kFrame);
  ASSERT_TRUE(d.isInTransition());
  for (int i = 0; i < 23; ++i) d.step(kFrame);  // 0.4 s in
  EXPECT_EQ(d.runningScene(), old);
  // With the step before the loop, 24 frames have run: 0.4 of the one-second turn, and 0.4 * 360 =
  // 144 degrees. The angle comes out only if the old scene missed no frame since the fade was
  // asked for.
  EXPECT_NEAR(spinner->rotation(), 144.0f, 1e-3);
  d.dispatchTouches(TouchPhase::Began, {{0, {1, 1}}});
  // Both scenes count into the same variable, so 1 means that exactly one of them got the touch.
  EXPECT_EQ(began, 1);
  DrawList list;
  d.buildDrawList(list);
  ASSERT_FALSE(list.quads.empty());
  // The cover is drawn over everything else, so its quad is the last in the list.
  EXPECT_NEAR(list.quads.back().v[0].color.a, 255, 2);  // the black cover at its darkest
  for (int i = 0; i < 24; ++i) d.step(kFrame);
  EXPECT_FALSE(d.isInTransition());
  EXPECT_EQ(d.runningScene()->name(), "B");
}

TEST(DirectorTest, InputSwitchBlocksTouchesAndKeys) {
  Director d;
  Log log;
  d.setObserver(&log);
  int began = 0, keys = 0;
  d.runWithScene(makeScene("A", &began, &keys).scene);
  d.setInputEnabled(false);
  d.dispatchTouches(TouchPhase::Began, {{0, {1, 1}}});
  d.dispatchKeyReleased(Key::Back);
  EXPECT_EQ(began + keys, 0);
  d.setInputEnabled(true);
  // Input is already on here, so this call must not reach the observer: the log may hold "input
  // on" only once.
  d.setInputEnabled(true);
  d.dispatchTouches(TouchPhase::Began, {{0, {1, 1}}, {1, {5, 6}}});
  d.dispatchKeyReleased(Key::Back);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(log.lines.back(), "input on");
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "input on"), 1);
}

// The lock keeps new touches and moves out, never the end of a touch a screen holds; a
// touch belongs to the scene that saw it begin; an id that comes down again while down
// cancels its old touch first.
TEST(DirectorTest, TouchesEndForTheSceneThatSawThemBegin) {
  using P = TouchPhase;
  struct Step {
    char what;  // 'b' began, 'm' moved, 'e' ended, 'c' cancelled, 'L' lock, 'U' unlock, 'R' replace, 'S' stop loop
    int id = 0;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> seen;  // by the first scene, then "|" and by the second
  };
  // No expected list holds a move, since each one here comes inside a lock or for a touch no scene
  // saw begin. A press inside a lock is lost for good: unlocking does not bring it back, so its
  // later move and lift are dropped too. In "down again while down", the first lift ends the
  // second press and the second lift finds nothing to end.
  const Case cases[] = {
      {"lifted inside a lock", {{'b'}, {'L'}, {'m'}, {'e'}}, {"began 0@1", "ended 0@1"}},
      {"cancelled inside a lock", {{'b'}, {'L'}, {'c'}}, {"began 0@1", "cancelled 0@1"}},
      {"two fingers, the first lifted in the second's lock",
       {{'b', 0}, {'b', 1}, {'L'}, {'e', 0}, {'U'}, {'e', 1}},
       {"began 0@1", "began 1@1", "ended 0@1", "ended 1@1"}},
      {"began inside a lock, lifted after it", {{'L'}, {'b'}, {'U'}, {'m'}, {'e'}}, {}},
      {"lifted with the loop stopped", {{'b'}, {'S'}, {'e'}}, {"began 0@1", "ended 0@1"}},
      {"lifted once its scene has gone",
       {{'b'}, {'R'}, {'e'}, {'b'}, {'e'}},
       {"began 0@1", "|", "began 0@1", "ended 0@1"}},
      {"down again while down", {{'b'}, {'b'}, {'e'}, {'e'}}, {"began 0@1", "cancelled 0@1", "began 0@1", "ended 0@1"}},
      {"lifted without coming down", {{'e'}, {'m'}, {'c'}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Director d;
    std::vector<std::string> seen;
    d.runWithScene(testing::TouchLog::scene(&seen));
    for (const Step& s : c.steps) {
      const Touches one{{s.id, {1, 1}}};
      switch (s.what) {
        case 'b': d.dispatchTouches(P::Began, one); break;
        case 'm': d.dispatchTouches(P::Moved, one); break;
        case 'e': d.dispatchTouches(P::Ended, one); break;
        case 'c': d.dispatchTouches(P::Cancelled, one); break;
        case 'L': d.setInputEnabled(false); break;
        case 'U': d.setInputEnabled(true); break;
        case 'S': d.stopAnimation(); break;
        case 'R':
          d.replaceScene(testing::TouchLog::scene(&seen));
          // The swap waits for a step, and both scenes write to the same list. Adding the bar
          // after the step keeps the first scene's lines before it and the second's after it.
          d.step(kFrame);
          seen.push_back("|");
          break;
      }
    }
    EXPECT_EQ(seen, c.seen);
  }
}

// A touch's serial tells whether that very touch has ended, even inside a lock and after
// its id has been given to a later touch; a cancel ends it as a lift does.
TEST(DirectorTest, ATouchSerialTellsWhetherThatTouchHasEnded) {
  Director d;
  // No layer listens here: the serials come from the director, whether or not a scene handles the
  // touch.
  d.runWithScene(std::make_unique<Scene>());
  EXPECT_EQ(d.touchSerial(0), 0u);
  d.dispatchTouches(TouchPhase::Began, {{0, {1, 1}}});
  const std::uint64_t first = d.touchSerial(0);
  ASSERT_NE(first, 0u);
  d.setInputEnabled(false);
  EXPECT_FALSE(d.touchEnded(first));
  d.dispatchTouches(TouchPhase::Ended, {{0, {1, 1}}});
  EXPECT_TRUE(d.touchEnded(first));
  EXPECT_EQ(d.touchSerial(0), 0u);
  d.dispatchTouches(TouchPhase::Began, {{0, {1, 1}}});
  const std::uint64_t second = d.touchSerial(0);
  EXPECT_NE(second, first);
  EXPECT_FALSE(d.touchEnded(second));
  d.dispatchTouches(TouchPhase::Began, {{0, {2, 2}}});  // the same id again: the old one is cancelled
  EXPECT_TRUE(d.touchEnded(second));
  const std::uint64_t third = d.touchSerial(0);
  d.dispatchTouches(TouchPhase::Cancelled, {{0, {1, 1}}});
  EXPECT_TRUE(d.touchEnded(first));
  EXPECT_TRUE(d.touchEnded(third));
  // 0 stands for no touch, so it does not count as ended.
  EXPECT_FALSE(d.touchEnded(0));
}

TEST(DirectorTest, BackgroundStopsTheFrameLoopButNotTheClock) {
  Director d;
  int began = 0, keys = 0;
  Made a = makeScene("A", &began, &keys);
  Node* n = a.scene->addChild(std::make_unique<Node>());
  n->runAction(act::moveBy(1.0, {60, 0}));
  d.runWithScene(std::move(a.scene));
  d.step(0.5);
  d.stopAnimation();
  // Time spent stopped is not caught up later. The move covers 60 units in 1 s: the first 0.5 s
  // gives 30, these 10 s add nothing to it though time() reaches 10.5, and the last 0.5 s gives
  // 60.
  d.step(10);
  EXPECT_EQ(n->position().x, 30.0f);
  EXPECT_DOUBLE_EQ(d.time(), 10.5);
  d.startAnimation();
  d.step(0.5);
  EXPECT_EQ(n->position().x, 60.0f);
}

TEST(DirectorTest, ResolutionPolicies) {
  struct Case {
    Size frame;
    ResolutionPolicy policy;
    Size visible;
    float scale;
  };
  // The fixed side sets the scale and the other side follows from it: for 1080 x 2340 with fixed
  // width, 1080 / 640 = 1.6875 and 2340 / 1.6875 = 1386.7, so 1387 units are visible. The scale is
  // not adjusted to the rounded size.
  const Case cases[] = {
      {{1080, 1920}, ResolutionPolicy::FixedWidth, {640, 1138}, 1.6875f},  // 1137.8 rounded up
      {{1080, 2340}, ResolutionPolicy::FixedWidth, {640, 1387}, 1.6875f},
      {{640, 1136}, ResolutionPolicy::FixedWidth, {640, 1136}, 1},
      {{1536, 2048}, ResolutionPolicy::FixedHeight, {852, 1136}, 2048.0f / 1136},
      {{1920, 1080}, ResolutionPolicy::FixedHeight, {2020, 1136}, 1080.0f / 1136},
  };
  for (const Case& c : cases) {
    Director d(c.frame);
    d.setDesignResolution({640, 1136}, c.policy);
    EXPECT_EQ(d.visibleSize(), c.visible) << c.frame.width << "x" << c.frame.height;
    EXPECT_FLOAT_EQ(d.frameScale(), c.scale);
  }
}

TEST(DirectorTest, FramePixelsMapToWorldPoints) {
  Director d({1080, 2340});
  d.setDesignResolution({640, 1136}, ResolutionPolicy::FixedWidth);
  // Frame pixels count y downwards from the top and world points count it upwards, so pixel row
  // 2340 is the bottom edge.
  const Vec2 bottomLeft = d.frameToWorld({0, 2340});
  const Vec2 topRight = d.frameToWorld({1080, 0});
  EXPECT_NEAR(bottomLeft.x, 0, 1e-3);
  EXPECT_NEAR(topRight.x, 640, 1e-3);
  // The span is the unrounded 2340 / 1.6875 = 1386.67; the visible height of 1387 would miss the
  // tolerance of 0.01. Only the difference is checked, so where the world's y starts is left open.
  EXPECT_NEAR(topRight.y - bottomLeft.y, 2340 / 1.6875f, 1e-2);
  const Vec2 back = d.worldToFrame(d.frameToWorld({300, 400}));
  EXPECT_NEAR(back.x, 300, 1e-3);
  EXPECT_NEAR(back.y, 400, 1e-3);
}

TEST(DirectorTest, SceneThatStopsRunningIsDestroyed) {
  struct Watch : Scene {
    explicit Watch(bool* gone) : gone_(gone) {}
    ~Watch() override { *gone_ = true; }
    bool* gone_;
  };
  bool gone = false;
  // Declared after gone, so a scene the director still owned at the end of the test would write to
  // a flag that is still alive.
  Director d;
  d.runWithScene(std::make_unique<Watch>(&gone));
  d.replaceScene(std::make_unique<Scene>());
  // replaceScene only queues the new scene; the old one lives until the next step swaps them, so
  // code running inside it can ask for its own replacement.
  EXPECT_FALSE(gone);
  d.step(kFrame);
  EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace zuka
