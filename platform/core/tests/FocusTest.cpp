// The keyboard focus over a screen's touch targets: moves by direction and by reading
// order that land only on enabled elements, Enter as a touch through the finger's path,
// a slider stepped by a drag, the ring shown and hidden, and the focus following its
// element when the element or the screen goes.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/core/Director.h"

namespace zuka {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A screen of square buttons at given world points, listed in the order they were
// added, each enabled or not; it records every touch it sees.
struct Panel : Layer {
  Panel() : Layer({640, 1136}) {}
  Node* add(const std::string& name, Vec2 at, bool enabled = true) {
    Node* n = addChild(std::make_unique<Node>());
    n->setContentSize({60, 60});
    n->setPosition(at);
    buttons.push_back({name, n, enabled});
    return n;
  }
  void touchTargets(TouchTargets& out) const override {
    for (const Button& b : buttons) {
      const Vec2 at = b.node->position();
      TouchTarget t{b.name, b.node, {at.x - 30, at.y - 30, 60, 60}, at, b.enabled, std::nullopt};
      if (b.name == "slider") t.track = TouchTarget::Track{{100, 100}, {500, 100}, sliderValue, 8};
      out.push_back(t);
    }
  }
  void onTouchesBegan(const Touches& t) override { seen.push_back("began " + where(t)); }
  void onTouchesMoved(const Touches& t) override { seen.push_back("moved " + where(t)); }
  void onTouchesEnded(const Touches& t) override { seen.push_back("ended " + where(t)); }
  void onTouchesCancelled(const Touches& t) override { seen.push_back("cancelled " + where(t)); }
  static std::string where(const Touches& t) {
    const Touch& last = t.back();
    return std::to_string(last.id) + " " + std::to_string(static_cast<int>(last.location.x)) + "," +
           std::to_string(static_cast<int>(last.location.y));
  }
  struct Button {
    std::string name;
    Node* node;
    bool enabled;
  };
  std::vector<Button> buttons;
  std::vector<std::string> seen;
  int sliderValue = 3;
};

struct FocusLog : DirectorObserver {
  void replaceRequested(const Scene&, double) override {}
  void sceneRunning(const Scene&) override {}
  void inputEnabledChanged(bool) override {}
  void focusChanged(const Scene& scene, const TouchTarget& target) override {
    lines.push_back(scene.name() + " " + target.name);
  }
  std::vector<std::string> lines;
};

struct FocusTest : ::testing::Test {
  FocusTest() {
    director.setDesignResolution({640, 1136}, ResolutionPolicy::FixedWidth);
    director.setObserver(&log);
    auto scene = std::make_unique<Scene>();
    scene->setName("Grid");
    panel = scene->addChild(std::make_unique<Panel>());
    panel->enableTouches();
    director.runWithScene(std::move(scene));
  }
  // A 3 x 3 grid, rows from the top, "c" + row + column; the middle right cell is empty
  // and the bottom middle one disabled; a back button above the grid's left corner.
  void grid() {
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        if (!(r == 1 && c == 2))
          panel->add("c" + std::to_string(r) + std::to_string(c),
                     {200.0f + 150.0f * static_cast<float>(c), 800.0f - 200.0f * static_cast<float>(r)},
                     !(r == 2 && c == 1));
    panel->add("back", {60, 1080});
  }
  std::string focused() const {
    const auto t = director.focusedTarget();
    return t ? t->name : "-";
  }
  int ringQuads() const {
    DrawList list;
    director.buildDrawList(list);
    return static_cast<int>(list.quads.size());
  }

  Director director{{640, 1136}};
  FocusLog log;
  Panel* panel = nullptr;
};

TEST_F(FocusTest, MovesLandOnlyOnEnabledElementsByDirectionAndByReadingOrder) {
  grid();
  using M = FocusMove;
  const struct {
    M move;
    const char* to;
  } steps[] = {
      {M::Right, "c00"},  // the first press shows the focus on the first element
      {M::Right, "c01"},     {M::Right, "c02"},    {M::Right, "c02"},  // nothing further right
      {M::Down, "c22"},                                                // over the empty cell
      {M::Left, "c20"},                                                // over the disabled one
      {M::Up, "c10"},        {M::Right, "c11"},    {M::Up, "c01"},
      {M::Left, "c00"},      {M::Up, "back"},      {M::Next, "c00"},      // round the end of the order
      {M::Previous, "back"}, {M::Previous, "c22"}, {M::Previous, "c20"},  // c21 is skipped
  };
  for (const auto& s : steps) {
    director.moveFocus(s.move);
    EXPECT_EQ(focused(), s.to);
  }
  EXPECT_EQ(log.lines.front(), "Grid c00");
  EXPECT_EQ(log.lines.size(), 14u) << "one line each time the focus appears or changes";
  EXPECT_TRUE(panel->seen.empty()) << "moves touch nothing";
}

TEST_F(FocusTest, EnterIsATouchHeldAsLongAsTheKeyOnItsElement) {
  grid();
  director.pressFocused();  // only shows the focus
  EXPECT_EQ(focused(), "c00");
  EXPECT_TRUE(panel->seen.empty());
  director.pressFocused();
  director.pressFocused();  // a key held down is one touch
  director.step(0.5);
  EXPECT_EQ(panel->seen, (std::vector<std::string>{"began 1000 200,800"}));
  director.releaseFocused();
  director.releaseFocused();
  EXPECT_EQ(panel->seen, (std::vector<std::string>{"began 1000 200,800", "ended 1000 200,800"}));

  // The input switch holds for keys as for fingers.
  director.moveFocus(FocusMove::Right);
  director.setInputEnabled(false);
  director.moveFocus(FocusMove::Right);
  director.pressFocused();
  director.releaseFocused();
  EXPECT_EQ(focused(), "c01");
  EXPECT_EQ(panel->seen.size(), 2u);
}

// While a key holds its touch nothing else can take it over or end it: not another key,
// not the arrows' slider steps, not a finger with the key's id. It ends early, where it
// went down, when the focus leaves its element (moved, or the element gone) or the loop
// stops; the key's own release then ends nothing more.
TEST_F(FocusTest, AKeysTouchBelongsToThatKeyAlone) {
  grid();
  panel->add("slider", {300, 100});
  using Seen = std::vector<std::string>;
  const Seen began{"began 1000 350,800"};
  const Seen lifted{"began 1000 350,800", "ended 1000 350,800"};
  struct Case {
    const char* name;
    std::function<void()> during;
    Seen beforeRelease;
    Seen atTheEnd;
  };
  const Case cases[] = {
      {"other keys and a finger with its id",
       [&] {
         director.pressFocused(2);
         director.releaseFocused(2);
         director.releaseFocused(3);
         director.dispatchTouches(TouchPhase::Began, {{Director::kFocusTouchId, {5, 5}}});
         director.dispatchTouches(TouchPhase::Cancelled, {{Director::kFocusTouchId, {5, 5}}});
       },
       began, lifted},
      {"the focus moved on", [&] { director.moveFocus(FocusMove::Right); }, lifted, lifted},
      {"its element hidden", [&] { panel->buttons[1].node->setVisible(false); }, lifted, lifted},
      {"the loop stopped", [&] { director.stopAnimation(); }, Seen{began[0], "cancelled 1000 350,800"},
       Seen{began[0], "cancelled 1000 350,800"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    director.startAnimation();
    panel->buttons[1].node->setVisible(true);
    director.moveFocus(FocusMove::Next);
    while (focused() != "c01") director.moveFocus(FocusMove::Next);
    panel->seen.clear();
    director.pressFocused(1);
    c.during();
    director.step(kFrame);
    EXPECT_EQ(panel->seen, c.beforeRelease);
    director.releaseFocused(1);
    EXPECT_EQ(panel->seen, c.atTheEnd);
  }

  // On a slider the key holds the knob: the arrows do not step it under the key.
  director.startAnimation();
  while (focused() != "slider") director.moveFocus(FocusMove::Next);
  panel->seen.clear();
  director.pressFocused(1);
  director.moveFocus(FocusMove::Left);
  director.releaseFocused(1);
  EXPECT_EQ(panel->seen, (Seen{"began 1000 300,100", "ended 1000 300,100"}));
}

TEST_F(FocusTest, ASliderStepsByADragAndStopsAtItsEnds) {
  panel->add("slider", {300, 100});
  director.moveFocus(FocusMove::Down);
  director.moveFocus(FocusMove::Right);
  EXPECT_EQ(panel->seen, (std::vector<std::string>{"began 1001 250,100", "moved 1001 300,100", "ended 1001 300,100"}));
  panel->seen.clear();
  panel->sliderValue = 8;
  director.moveFocus(FocusMove::Right);
  EXPECT_TRUE(panel->seen.empty());
  director.moveFocus(FocusMove::Left);
  EXPECT_EQ(panel->seen.front(), "began 1001 500,100");
  EXPECT_EQ(focused(), "slider");
}

TEST_F(FocusTest, TheRingShowsFromAKeyUntilAFingerAndFollowsItsElement) {
  grid();
  const int bare = ringQuads();
  director.moveFocus(FocusMove::Down);
  EXPECT_GT(ringQuads(), bare);
  director.dispatchTouches(TouchPhase::Began, {{0, {5, 5}}});
  EXPECT_EQ(ringQuads(), bare);
  EXPECT_EQ(focused(), "-");
  director.moveFocus(FocusMove::Down);  // shown again where it was
  EXPECT_EQ(focused(), "c00");

  // Its element hidden: the nearest enabled one takes it at the end of the frame; a
  // disabled element keeps it.
  panel->buttons[0].enabled = false;
  director.step(kFrame);
  EXPECT_EQ(focused(), "c00");
  panel->buttons[0].node->setVisible(false);
  director.step(kFrame);
  EXPECT_EQ(focused(), "c01");

  // Another screen: its first enabled element.
  auto next = std::make_unique<Scene>();
  next->setName("Other");
  Panel* other = next->addChild(std::make_unique<Panel>());
  other->add("off", {100, 100}, false);
  other->add("on", {300, 300});
  director.replaceScene(std::move(next));
  director.step(kFrame);
  EXPECT_EQ(focused(), "on");
  EXPECT_EQ(log.lines.back(), "Other on");
}

}  // namespace
}  // namespace zuka
