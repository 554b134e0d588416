// The frame loop on the dummy video driver: native events become the director's touches
// and keys in world points, lifecycle events reach the host once each, and the game's
// time follows the clock through the loop's sleeps.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/sdl/SdlWindow.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

struct Seen {
  TouchPhase phase;
  int id;
  Vec2 at;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << toString(s.phase) << " #" << s.id << " (" << s.at.x << ", " << s.at.y << ")";
}

struct Recorder : Layer {
  Recorder() : Layer({810, 1440}) {
    for (const Vec2 at : {Vec2{200, 700}, Vec2{600, 700}}) {
      Node* n = addChild(std::make_unique<Node>());
      n->setContentSize({100, 100});
      n->setPosition(at);
      buttons.push_back(n);
    }
  }
  // Two buttons side by side for the focus.
  void touchTargets(TouchTargets& out) const override {
    for (std::size_t i = 0; i < buttons.size(); ++i)
      out.push_back(
          {"b" + std::to_string(i), buttons[i], {0, 0, 100, 100}, buttons[i]->position(), true, std::nullopt});
  }
  std::vector<Node*> buttons;
  void onTouchesBegan(const Touches& t) override { record(TouchPhase::Began, t); }
  void onTouchesMoved(const Touches& t) override { record(TouchPhase::Moved, t); }
  void onTouchesEnded(const Touches& t) override { record(TouchPhase::Ended, t); }
  void onTouchesCancelled(const Touches& t) override { record(TouchPhase::Cancelled, t); }
  void onKeyReleased(Key k) override { keys.push_back(k); }
  void record(TouchPhase phase, const Touches& t) {
    for (const Touch& touch : t) seen.push_back({phase, touch.id, touch.location});
  }
  std::vector<Seen> seen;
  std::vector<Key> keys;
};

void pushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  SDL_PushEvent(&e);
}

void pushKeyUp(SDL_Scancode code) {
  SDL_Event e{};
  e.type = SDL_KEYUP;
  e.key.keysym.scancode = code;
  SDL_PushEvent(&e);
}

void pushKey(Uint32 type, SDL_Scancode code, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

void pushPadButton(Uint32 type, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = button;
  SDL_PushEvent(&e);
}

void pushStick(Uint8 axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = axis;
  e.caxis.value = value;
  SDL_PushEvent(&e);
}

void pushWindow(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}

void pushType(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  SDL_PushEvent(&e);
}

// Windows without a display, unless the run asked for a real one.
const bool kDummyVideo = ::setenv("SDL_VIDEODRIVER", "dummy", 0) == 0;

// A 405 x 720 frame showing an 810 x 1440 design: world = (2 px, 2 (720 - py)).
struct SdlWindowTest : ::testing::Test {
  SdlWindowTest() {
    director.setDesignResolution({810, 1440}, ResolutionPolicy::FixedWidth);
    auto scene = std::make_unique<Scene>();
    layer = scene->addChild(std::make_unique<Recorder>());
    layer->enableTouches();
    layer->enableKeys();
    director.runWithScene(std::move(scene));
    window.setCallbacks({[this] { lifecycle += "B"; }, [this] { lifecycle += "F"; }, [this] { lifecycle += "Q"; },
                         [this] { ++frames; }, nullptr, nullptr});
  }

  testing::RecordingDiagnostics diagnostics;
  SdlWindow window{WindowOptions{}, diagnostics};
  Director director{window.frameSize()};
  Recorder* layer = nullptr;
  std::string lifecycle;
  int frames = 0;
};

TEST_F(SdlWindowTest, OpensWithTheDefaultFrameBeforeTheLoopStarts) {
  ASSERT_TRUE(window.isOpen()) << (diagnostics.warnings().empty() ? "" : diagnostics.warnings()[0]);
  EXPECT_EQ(window.frameSize(), (Size{405, 720}));
}

// The dummy driver's display is 1024 x 768, all of it usable, and its windows have no
// frame.
TEST(SdlWindowFitTest, AWindowFittedToTheDisplayIsTheLargestPortraitWithin) {
  const struct {
    int width, height;
    Size frame;
  } cases[] = {{405, 720, {405, 720}}, {810, 1440, {432, 768}}};
  for (const auto& c : cases) {
    testing::RecordingDiagnostics diagnostics;
    WindowOptions fitted;
    fitted.fitDisplay = true;
    fitted.width = c.width;
    fitted.height = c.height;
    SdlWindow window(fitted, diagnostics);
    ASSERT_TRUE(window.isOpen());
    EXPECT_EQ(window.frameSize(), c.frame) << c.width << "x" << c.height;
  }
}

TEST_F(SdlWindowTest, MouseAndFingersBecomeTouchesInWorldPoints) {
  ASSERT_TRUE(window.isOpen());
  pushMouse(SDL_MOUSEMOTION, 1, 1);  // no button held: not a touch
  pushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  pushMouse(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_RIGHT);
  pushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
  pushMouse(SDL_MOUSEMOTION, 110, 220);
  pushFinger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
  pushFinger(SDL_FINGERUP, 77, 0.5f, 0.5f);
  pushMouse(SDL_MOUSEBUTTONUP, 120, 240);
  pushFinger(SDL_FINGERUP, 99, 0.1f, 0.1f);  // never went down
  ASSERT_TRUE(window.runFrame(director, 1.0 / 60));

  const std::vector<Seen> want = {
      {TouchPhase::Began, 0, {200, 1040}}, {TouchPhase::Began, 1, {405, 1080}}, {TouchPhase::Moved, 0, {220, 1000}},
      {TouchPhase::Moved, 1, {405, 720}},  {TouchPhase::Ended, 1, {405, 720}},  {TouchPhase::Ended, 0, {240, 960}},
  };
  EXPECT_EQ(layer->seen, want);
}

TEST_F(SdlWindowTest, BackKeysAreReleasedAsBack) {
  ASSERT_TRUE(window.isOpen());
  for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_AC_BACK, SDL_SCANCODE_A}) {
    pushKeyUp(code);
  }
  window.runFrame(director, 1.0 / 60);
  EXPECT_EQ(layer->keys, (std::vector<Key>{Key::Back, Key::Back, Key::Back}));
}

// Keys and a gamepad move the focus and press it; a press is a touch held as long as
// the key or button, and a gamepad's B is the back key.
TEST_F(SdlWindowTest, KeysAndGamepadsMoveAndPressTheFocus) {
  ASSERT_TRUE(window.isOpen());
  auto focused = [&] { return director.focusedTarget() ? director.focusedTarget()->name : "-"; };
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);  // shows the focus
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
  window.runFrame(director, 1.0 / 60);
  EXPECT_EQ(focused(), "b1");
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_TAB, KMOD_LSHIFT);
  window.runFrame(director, 1.0 / 60);
  EXPECT_EQ(focused(), "b0");
  pushPadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  window.runFrame(director, 1.0 / 60);
  EXPECT_EQ(focused(), "b1");
  // The stick moves once per push past half way, and again only once it has come back.
  pushStick(SDL_CONTROLLER_AXIS_LEFTX, -20000);
  pushStick(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  pushStick(SDL_CONTROLLER_AXIS_LEFTX, -12000);
  window.runFrame(director, 1.0 / 60);
  EXPECT_EQ(focused(), "b0");
  pushStick(SDL_CONTROLLER_AXIS_LEFTX, 0);
  pushStick(SDL_CONTROLLER_AXIS_LEFTX, 20000);
  window.runFrame(director, 1.0 / 60);
  EXPECT_EQ(focused(), "b1");

  pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
  pushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
  pushPadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
  pushPadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
  pushPadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B);
  window.runFrame(director, 1.0 / 60);
  const Seen down{TouchPhase::Began, Director::kFocusTouchId, {600, 700}};
  const Seen up{TouchPhase::Ended, Director::kFocusTouchId, {600, 700}};
  EXPECT_EQ(layer->seen, (std::vector<Seen>{down, up, down, up}));
  EXPECT_EQ(layer->keys, (std::vector<Key>{Key::Back}));

  // The mouse hides the ring.
  pushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  window.runFrame(director, 1.0 / 60);
  EXPECT_EQ(focused(), "-");
}

TEST_F(SdlWindowTest, LifecycleEventsReachTheHostOnceEach) {
  ASSERT_TRUE(window.isOpen());
  pushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  pushWindow(SDL_WINDOWEVENT_MINIMIZED);
  pushType(SDL_APP_WILLENTERBACKGROUND);
  pushType(SDL_APP_DIDENTERBACKGROUND);
  window.runFrame(director, 1.0 / 60);
  EXPECT_EQ(lifecycle, "B");
  EXPECT_TRUE(window.isInBackground());
  ASSERT_EQ(layer->seen.size(), 2u);
  EXPECT_EQ(layer->seen[1], (Seen{TouchPhase::Cancelled, 0, {200, 1040}})) << "a held touch ends when the game leaves";

  pushWindow(SDL_WINDOWEVENT_RESTORED);
  pushType(SDL_APP_DIDENTERFOREGROUND);
  pushMouse(SDL_MOUSEBUTTONUP, 100, 200);  // the cancelled touch does not end again
  window.runFrame(director, 1.0 / 60);
  EXPECT_EQ(lifecycle, "BF");
  EXPECT_EQ(layer->seen.size(), 2u);

  pushType(SDL_QUIT);
  EXPECT_FALSE(window.runFrame(director, 1.0 / 60));
  EXPECT_EQ(lifecycle, "BFQ");
  EXPECT_EQ(frames, 2) << "the frame that quits does not step";
}

// A portrait frame in a wide window: the scene's pictures stop at the frame's edges and
// the bars beside it are plain, however far the scene draws past them.
TEST(SdlWindowFrameTest, BarsBesideANarrowFrameArePlain) {
  testing::RecordingDiagnostics diagnostics;
  WindowOptions wide;
  wide.width = 1280;
  wide.height = 720;
  SdlWindow window(wide, diagnostics);
  ASSERT_TRUE(window.isOpen());
  Director director({405, 720});
  director.setDesignResolution({405, 720}, ResolutionPolicy::FixedWidth);
  auto scene = std::make_unique<Scene>();
  auto* red = scene->addChild(std::make_unique<ColorLayer>(Color4B{255, 0, 0, 255}, Size{3000, 3000}));
  red->setPosition(-1000, -1000);
  director.runWithScene(std::move(scene));
  window.runFrame(director, 1.0 / 60);

  // The newest window of this process is this test's.
  SDL_Window* shown = nullptr;
  for (Uint32 id = 1; id < 1000; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) shown = w;
  ASSERT_NE(shown, nullptr);
  SDL_Renderer* r = SDL_GetRenderer(shown);
  ASSERT_NE(r, nullptr);
  auto pixel = [r](int x, int y) {
    Uint32 argb = 0;
    const SDL_Rect at{x, y, 1, 1};
    SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
    return argb & 0xFFFFFF;
  };
  // The frame is 405 wide in the middle: x 437.5 to 842.5.
  for (int x : {0, 200, 436, 844, 1279}) EXPECT_EQ(pixel(x, 360), 0x000000u) << x;
  for (int x : {439, 640, 841}) EXPECT_EQ(pixel(x, 360), 0xFF0000u) << x;
}

// An environment variable set (or unset) for one test and put back after it.
class EnvFor {
 public:
  EnvFor(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~EnvFor() { was_ ? ::setenv(name_, was_->c_str(), 1) : ::unsetenv(name_); }
  EnvFor(const EnvFor&) = delete;
  EnvFor& operator=(const EnvFor&) = delete;

 private:
  const char* name_;
  std::optional<std::string> was_;
};

// With no display to reach and no driver named, SDL would open the window on a driver that
// shows nothing; the game must say so rather than play unseen.
TEST(SdlWindowDisplayTest, NoDisplayToReachOpensNoWindow) {
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a console display may be reachable here";
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "zuka-no-display";
  std::filesystem::create_directories(empty);
  EnvFor driver("SDL_VIDEODRIVER", nullptr), x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
      runtime("XDG_RUNTIME_DIR", empty.c_str());
  testing::RecordingDiagnostics diagnostics;
  SdlWindow window(WindowOptions{}, diagnostics);
  EXPECT_FALSE(window.isOpen());
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find("no display could be reached"), std::string::npos)
      << diagnostics.warnings()[0];
}

TEST_F(SdlWindowTest, ALongFrameStepsItsWholeTime) {
  ASSERT_TRUE(window.isOpen());
  window.runFrame(director, 5.0);
  window.runFrame(director, -1.0);
  EXPECT_DOUBLE_EQ(director.time(), 5.0);
}

// A clock that only moves when the loop sleeps, and by a little for each frame's work.
struct FakeClock : LoopClock {
  double now = 100;
  int waits = 0;
  double seconds() override { return now; }
  void waitForEvent(double s) override {
    ++waits;
    now += s;
  }
};

// A still scene whose loop sleeps between timed call-backs: the game's clock, a board's
// one-second timer, keeps up with the wall clock, and a per-frame call-back that only
// follows changes does not keep the loop awake.
TEST_F(SdlWindowTest, TheGamesTimeFollowsTheClockThroughSleeps) {
  ASSERT_TRUE(window.isOpen());
  int ticks = 0, checks = 0;
  frames = 0;
  Scheduler& scheduler = director.runningScene()->scheduler();
  scheduler.schedule(
      layer, "updateTimer", [&](float) { ++ticks; }, 1.0);
  scheduler.scheduleUpdate(
      layer, "check", [&](float) { ++checks; }, FrameNeed::FollowsChanges);
  FakeClock clock;
  window.setCallbacks({nullptr, nullptr, nullptr,
                       [&] {
                         ++frames;
                         clock.now += 0.0005;
                         if (clock.now >= 120) window.requestQuit();
                       },
                       nullptr, nullptr});
  window.run(director, clock);
  EXPECT_NEAR(director.time(), 20.0, 0.01);
  EXPECT_EQ(ticks, 20);
  EXPECT_LT(frames, 60) << "a still scene sleeps until its next call-back";
  EXPECT_EQ(checks, frames) << "the per-frame call-back runs in every frame the loop makes";
}

}  // namespace
}  // namespace zuka
