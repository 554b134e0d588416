// Random input over every screen of the whole game, on virtual time, with the game's
// rules checked after every frame. ZUKA_MONKEY_FRAMES sets the frames per seed (default
// a bounded run for CI) and ZUKA_MONKEY_SEED_BASE moves the seeds, for longer hunts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <set>

#include "app/Application.h"
#include "game/GameScene.h"
#include "hosts/DemoPlayer.h"
#include "hosts/HostCallbacks.h"
#include "platform/sdl/SdlAssets.h"
#include "platform/testing/Harness.h"
#include "reliability/Invariants.h"
#include "reliability/MonkeyInput.h"

namespace zuka {
namespace {

// An unset or empty variable gives the fallback. Text that is not a number reads as 0, which for
// the frame count means that no frame is run.
long long envNumber(const char* name, long long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoll(v) : fallback;
}

struct MonkeyCase {
  std::uint32_t seed;
  Size frame;
};
// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// MonkeyCase; it makes a failing case readable in the report.
void PrintTo(const MonkeyCase& c, std::ostream* os) {
  *os << "seed " << c.seed << " on " << c.frame.width << "x" << c.frame.height;
}

class MonkeyTest : public ::testing::TestWithParam<MonkeyCase> {};

// Each round delivers the monkey's events, lets the tidy player act if it has the turn, steps the
// game one frame and then checks the rules. Faults are gathered during the run and reported
// together at the end.
TEST_P(MonkeyTest, EveryRuleHoldsAfterEveryFrame) {
  // The base shifts the seeds but not the screen sizes: with 100, seeds 1 to 6 become 101 to 106.
  const std::uint32_t seed = GetParam().seed + static_cast<std::uint32_t>(envNumber("ZUKA_MONKEY_SEED_BASE", 0));
  const long long frames = envNumber("ZUKA_MONKEY_FRAMES", 300000);
  testing::Harness h(GetParam().frame, seed);
  // Declared before the application, which keeps working with a reference to it, so that it is
  // destroyed after it.
  std::optional<SdlAssets> real;
  if (const char* dir = std::getenv("ZUKA_ASSET_DIR")) real.emplace(dir, h.diagnostics);
  Application app(h.director,
                  {h.audio, h.store, h.web, h.clock, h.random, h.host, real ? static_cast<Assets&>(*real) : h.assets,
                   h.diagnostics},
                  AppConfig{});
  // Made before the launch so that it hears the first scene start, and after the application so
  // that it goes before the values it refers to.
  Invariants rules(h.director, app.values(), app.config(), h.audio, h.web, h.store);
  app.applicationDidFinishLaunching();
  // The tidy player knows a screen by its address; between its spells screens come and
  // go, and a new one may take a gone one's address. A fresh player per spell keeps runs
  // the same whatever the allocator does.
  std::optional<DemoPlayer> tidy;
  // Mixed into the tidy player's seed, so that its spells differ from one another yet repeat from
  // run to run: seed 2 gives 15839 for the first spell and 15840 for the second.
  std::uint32_t spells = 0;
  MonkeyInput monkey(seed);

  // The last events before the first fault, to replay it by hand.
  std::deque<std::string> recent;
  // Asks for the running scene afresh, since an earlier event of the same frame may have changed
  // it. The oldest line drops out beyond 40.
  auto note = [&](const std::string& what) {
    Scene* s = h.director.runningScene();
    recent.push_back(std::to_string(h.director.time()) + " " + (s ? s->name() : "-") + " " + what);
    if (recent.size() > 40) recent.pop_front();
  };
  std::size_t firstFaultShown = 0;
  std::set<std::string> screens;
  int boards = 0;
  bool wasFinished = false;
  // A rule that stays broken may be reported again and again, so the run gives up at 20 faults.
  for (long long f = 0; f < frames && rules.faults().size() < 20; ++f) {
    const double now = h.director.time();
    Scene* scene = h.director.runningScene();
    for (const MonkeyEvent& e : monkey.beforeFrame(scene, now, h.director.visibleSize())) {
      // Noted before delivery, so that the line shows whether input was on when the touch arrived.
      // The monkey puts exactly one touch in such an event, which makes touches[0] valid.
      if (e.kind == MonkeyEvent::Kind::Touch)
        note("touch " + std::to_string(static_cast<int>(e.phase)) + " " + std::to_string(e.touches[0].id) + " at " +
             std::to_string(e.touches[0].location.x) + "," + std::to_string(e.touches[0].location.y) +
             (h.director.isInputEnabled() ? "" : " (input off)"));
      else
        note("event " + std::to_string(static_cast<int>(e.kind)) + " " + e.host + " key " + std::to_string(e.key) +
             " move " + std::to_string(static_cast<int>(e.move)));
      switch (e.kind) {
        case MonkeyEvent::Kind::Touch: h.director.dispatchTouches(e.phase, e.touches); break;
        case MonkeyEvent::Kind::BackKey: h.backKey(); break;
        case MonkeyEvent::Kind::Background: app.applicationDidEnterBackground(); break;
        case MonkeyEvent::Kind::Foreground: app.applicationWillEnterForeground(); break;
        case MonkeyEvent::Kind::Host: callHostCallback(e.host); break;
        case MonkeyEvent::Kind::Move: h.director.moveFocus(e.move); break;
        case MonkeyEvent::Kind::KeyDown: h.director.pressFocused(e.key); break;
        case MonkeyEvent::Kind::KeyUp: h.director.releaseFocused(e.key); break;
      }
    }
    // The turn may have changed in beforeFrame() just above. Dropping the player here means that
    // the next tidy spell builds a new one.
    if (!monkey.tidyTurn()) tidy.reset();
    if (monkey.tidyTurn() && !tidy) tidy.emplace(h.director, app.values(), seed * 7919u + ++spells);
    if (monkey.tidyTurn() && !monkey.inBackground()) tidy->beforeFrame(now);
    h.stepFrames(1);
    const bool wasOn = h.director.isInputEnabled();
    rules.afterFrame(testing::Harness::kFrame);
    if (wasOn != h.director.isInputEnabled()) note(h.director.isInputEnabled() ? "input on" : "input off");
    // Printed once, at the first fault; by the end of the run these events would have been pushed
    // out by later ones.
    if (firstFaultShown == 0 && !rules.faults().empty()) {
      firstFaultShown = 1;
      std::string history;
      for (const std::string& r : recent) history += "  " + r + "\n";
      std::printf("seed %u, before the first fault:\n%s", seed, history.c_str());
    }
    // Read again, because the step may have replaced the scene taken at the top of the loop.
    if (Scene* s = h.director.runningScene()) {
      screens.insert(s->name());
      // Each board's scene is new and starts unfinished, so a rising edge is one board.
      auto* game = dynamic_cast<GameScene*>(s->screen());
      // On any other screen the cast gives null and this is false, which readies the count for the
      // next board: false, true, true, false adds one.
      const bool finished = game && game->isLevelFinished();
      boards += finished && !wasFinished;
      wasFinished = finished;
    }
  }
  std::string visited;
  for (const std::string& s : screens) visited += s + " ";
  RecordProperty("frames", std::to_string(rules.framesChecked()));
  std::printf(
      "seed %u: %d frames, %lld touch events, %lld other events, %d boards finished, %zu pages opened; screens: %s\n",
      seed, rules.framesChecked(), monkey.touchesSent(), monkey.othersSent(), boards, h.web.opened().size(),
      visited.c_str());
  // One failure for each fault, with the seed that was really used, so that the run can be
  // repeated.
  for (const std::string& f : rules.faults()) ADD_FAILURE() << "seed " << seed << ": " << f;
  // Judged by the frames asked for, not those run, so a long run cut short by faults may fail here
  // as well.
  EXPECT_GE(screens.size(), frames >= 100000 ? 4u : 1u) << "the monkey should reach most screens: " << visited;
}

// Test names must be unique within the suite, and they are built from the seed alone, so two cases
// may share a frame size, as 1 and 6 do, but not a seed.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest,
                         ::testing::Values(MonkeyCase{1, {640, 1136}}, MonkeyCase{2, {1080, 2340}},
                                           MonkeyCase{3, {1536, 2048}}, MonkeyCase{4, {2048, 1536}},
                                           MonkeyCase{5, {720, 1280}}, MonkeyCase{6, {640, 1136}}),
                         [](const auto& param) { return "seed" + std::to_string(param.param.seed); });

}  // namespace
}  // namespace zuka
