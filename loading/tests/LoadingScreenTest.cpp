// The loading screen on virtual time: the letters' places, the ball's flights and the
// letters' pops along the logo's timeline, the jingle, the language read at 3.5 s, the
// hand-over to the menu at 5.31 s, and input that changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "loading/LoadingScreen.h"
#include "platform/core/Json.h"
#include "testbed/ScreenBed.h"

namespace zuka {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// Allowance for rounding in times summed from many frames or steps.
constexpr double kSlack = 1e-6;

// The table below holds the star, the ball and then letters 1 to 7, so letter k is entry k + 1.
// The pop test relies on this order.
struct FrameSize {
  const char* name;
  float width, height;
};

// Each letter has its own width and height, so that a letter placed or jumping by the
// wrong neighbour's size shows.
const FrameSize kFrames[] = {{"star.png", 160, 150}, {"anim_pilka.png", 50, 40}, {"anim_t.png", 40, 96},
                             {"anim_o.png", 50, 64}, {"anim_v.png", 48, 66},     {"anim_i.png", 20, 100},
                             {"anim_m.png", 70, 68}, {"anim_e.png", 46, 62},     {"anim_k.png", 44, 104}};

// A sheet holding kFrames side by side in one picture.
void installSheet(testing::ScreenBed& bed) {
  std::ostringstream xml;
  xml << "<plist version=\"1.0\"><dict><key>frames</key><dict>";
  // Left edge of the next frame. Each one moves it on by its width plus a gap of 2, so the star
  // stands at 0, the ball at 162 and letter 1 at 214.
  float x = 0, height = 0;
  for (const FrameSize& f : kFrames) {
    xml << "<key>" << f.name << "</key><dict><key>frame</key><string>{{" << x << ",0},{" << f.width << "," << f.height
        << "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
        << "<key>sourceSize</key><string>{" << f.width << "," << f.height << "}</string></dict>";
    x += f.width + 2;
    height = std::max(height, f.height);
  }
  xml << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
      << "<key>textureFileName</key><string>utils.png</string></dict></dict></plist>";
  bed.h.assets.setFile("utils.plist", xml.str());
  // After the loop x is the full width, 528 of frames plus 9 gaps of 2 = 546, and height is that
  // of the tallest frame, 150.
  bed.h.assets.setSize("utils.png", {x, height});
  // A fatal assertion needs a function returning void and leaves only this helper; the caller goes
  // on.
  ASSERT_TRUE(bed.frames->addSheet("utils.plist"));
}

// The state as text, so that two screens, or a screen and a literal, can be compared in one step.
std::string dumpOf(const LoadingScreen& screen) {
  JsonWriter w;
  screen.writeState(w);
  return w.take();
}

Vec2 bezierMiddle(Vec2 from, Vec2 c1, Vec2 c2, Vec2 to) {
  // A cubic Bezier curve at its half-way parameter weighs its four points 1, 3, 3 and 1 over 8.
  // The flights run at an even pace, so this is also the place at half the flight's time.
  return {(from.x + 3 * c1.x + 3 * c2.x + to.x) / 8, (from.y + 3 * c1.y + 3 * c2.y + to.y) / 8};
}

class LoadingScreenTest : public ::testing::Test {
 protected:
  explicit LoadingScreenTest(Size frame = {640, 1136}) : bed(frame) {}

  void SetUp() override {
    // The sheet must be in before the screen opens, because init reads the frames' sizes to place
    // the letters.
    installSheet(bed);
    screen = bed.open<LoadingScreen>();
    ASSERT_NE(screen, nullptr);
  }

  double now() const { return bed.h.director.time(); }
  bool handedOver() const { return !bed.replacements.empty(); }
  // The unscaled height, which is what the landing and resting heights are computed from.
  float hb() const { return screen->ball()->contentSize().height; }
  Vec2 at(int k) const { return screen->letter(k).position(); }
  Vec2 ballPosition() const { return screen->ball()->position(); }

  testing::ScreenBed bed;
  // Not owned: the screen goes with its scene, so this must not be used after the hand-over.
  LoadingScreen* screen = nullptr;
};

// What the screen did, frame by frame, up to the hand-over.
struct Timeline {
  // Entry 0 is unused, so that letters index directly. -1 means the letter has not popped yet.
  double popAt[8] = {-1, -1, -1, -1, -1, -1, -1, -1};  // by letter, 1 to 7
  float popScaleY[8] = {};                             // the vertical scale seen in that frame
  float rise[8] = {};                                  // highest point above the base line
  std::vector<double> squashes;                        // frames where the ball starts to squash
  std::vector<std::pair<double, std::string>> effects;
};

Timeline runToHandOver(testing::ScreenBed& bed, LoadingScreen*& screen) {
  Timeline tl;
  bool squashed = false;
  // How many logged effects already have a time, so that each one is stamped once, with the frame
  // in which it first shows.
  std::size_t seen = 0;
  for (int frame = 0; frame < 400; ++frame) {
    bed.h.stepFrames(1);
    const double now = bed.h.director.time();
    for (const auto& effects = bed.h.audio.effects(); seen < effects.size(); ++seen)
      tl.effects.emplace_back(now, effects[seen].file);
    // Must come before the letters and the ball are read, since they are destroyed with the
    // screen.
    if (!bed.replacements.empty()) {
      screen = nullptr;  // gone with its scene
      break;
    }
    for (int k = 1; k <= 7; ++k) {
      const Sprite& l = screen->letter(k);
      // A letter's horizontal scale is 0 until its pop sets it to 1, which makes it a clear sign
      // of the first frame of the pop.
      if (tl.popAt[k] < 0 && l.scaleX() > 0) {
        tl.popAt[k] = now;
        tl.popScaleY[k] = l.scaleY();
      }
      // The base line is at -273, so this is the height above it.
      tl.rise[k] = std::max(tl.rise[k], l.position().y + 273);
    }
    const Sprite& ball = *screen->ball();
    // The ball grows evenly in both directions, so it is lower than wide only during a squash.
    const bool s = ball.scaleY() < ball.scaleX();
    // Only the change into a squash counts; one of 0.06 s spans several frames and would otherwise
    // be noted more than once.
    if (s && !squashed) tl.squashes.push_back(now);
    squashed = s;
  }
  return tl;
}

TEST_F(LoadingScreenTest, BuildsTheLogoWithLettersPlacedFromTheirWidths) {
  // x7 is fixed; each letter to the left stands 0.55 times the two widths further on.
  const float expectedX[] = {-70.71108f, -21.21108f, 32.68892f, 70.08892f, 119.58892f, 183.38892f, 232.88892f};
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(at(k).x, expectedX[k - 1], 1e-3);
    EXPECT_FLOAT_EQ(at(k).y, -273);
    EXPECT_EQ(screen->letter(k).anchorPoint(), (Vec2{0.5f, 0}));
    EXPECT_EQ(screen->letter(k).parent(), screen->logoStar());
  }
  // Drawing order under the star: the ball, then the letters from the right.
  const auto& under = screen->logoStar()->children();
  // The ball and seven letters.
  ASSERT_EQ(under.size(), 8u);
  EXPECT_EQ(under[0].get(), screen->ball());
  // init adds letter 7 first, so child 1 is letter 7 and child 7 is letter 1.
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(under[i].get(), &screen->letter(8 - i));

  const auto& top = screen->children();
  ASSERT_EQ(top.size(), 2u);
  EXPECT_STREQ(top[0]->className(), "ColorLayer");
  EXPECT_EQ(top[0]->position(), (Vec2{0, 0}));
  EXPECT_EQ(top[0]->contentSize(), bed.h.director.visibleSize());
  EXPECT_EQ(top[1].get(), screen->logoStar());
  EXPECT_EQ(screen->logoStar()->position(), bed.values.layout.adapted(290, 668));

  // Nothing shows but the star until the animation starts.
  EXPECT_EQ(dumpOf(*screen),
            R"({"letters":[{"scaleX":0,"scaleY":0},{"scaleX":0,"scaleY":0},{"scaleX":0,"scaleY":0},)"
            R"({"scaleX":0,"scaleY":0},{"scaleX":0,"scaleY":0},{"scaleX":0,"scaleY":0},{"scaleX":0,"scaleY":0}],)"
            R"("ball":{"position":{"x":-290.9259,"y":24.775574},"scaleX":0,"scaleY":0,"rotation":0},)"
            R"("languageLoaded":false})");
  EXPECT_EQ(screen->ballStartPosition(), (Vec2{-290.9259f, 24.775574f}));
  // No warning was raised while the frames were looked up and the screen was built.
  EXPECT_TRUE(bed.h.diagnostics.warnings().empty());
}

class LoadingScreenFrameTest : public LoadingScreenTest, public ::testing::WithParamInterface<Size> {
 protected:
  // Hands the frame size to the bed before SetUp opens the screen, as init takes its scales from
  // that size.
  LoadingScreenFrameTest() : LoadingScreenTest(GetParam()) {}
};

TEST_P(LoadingScreenFrameTest, StarStandsAtTheAdaptedPlaceOnEveryFrame) {
  const LayoutValues& l = bed.values.layout;
  const Vec2 p = screen->logoStar()->position();
  // Works out the adapted place by hand instead of calling adapted, so that an error in that
  // function shows too.
  EXPECT_FLOAT_EQ(p.x, l.ViewResolutionSize.width / l.screenSize.width * 290);
  EXPECT_FLOAT_EQ(p.y, l.ViewResolutionSize.height / l.screenSize.height * 668);
  const bool portrait = l.screenSize.width < l.screenSize.height;
  EXPECT_FLOAT_EQ(screen->logoStar()->scaleX(), l.screenSize.width / (portrait ? 640.0f : 1136.0f));
  EXPECT_FLOAT_EQ(screen->logoStar()->scaleY(), l.screenSize.height / (portrait ? 1136.0f : 640.0f));
  EXPECT_EQ(screen->children()[0]->contentSize(), bed.h.director.visibleSize());
}

INSTANTIATE_TEST_SUITE_P(Frames, LoadingScreenFrameTest,
                         ::testing::Values(Size{640, 1136}, Size{1080, 2340}, Size{1536, 2048}, Size{2340, 1080}));

// Plays the whole screen once and checks the record afterwards. The expected times are sums of the
// sequence's durations: letter 1 at 0.5 + 0.27 = 0.77 s, letter 7 at 0.77 + 0.27 = 1.04 s, letter
// 2 at 1.04 + 0.33 = 1.37 s, letter 6 at 1.57 s and letter 3 at 1.57 + 0.64 = 2.21 s.
TEST_F(LoadingScreenTest, LettersPopInTurnAsTheBallLands) {
  struct Pop {
    int letter;
    double at;
    bool jumps;
  };
  const Pop pops[] = {{1, 0.77, true},  {7, 1.04, true},  {2, 1.37, true}, {6, 1.57, true},
                      {5, 1.77, false}, {4, 2.07, false}, {3, 2.21, false}};
  // Read before the run: the one call came from init. The same count at the end shows that nothing
  // later cuts the jingle off.
  EXPECT_EQ(bed.h.audio.stopAllEffectsCount(), 1);
  const Timeline tl = runToHandOver(bed, screen);

  for (const Pop& p : pops) {
    SCOPED_TRACE(p.letter);
    // A pop shows in the first frame at or after its moment, hence a window one frame wide.
    EXPECT_GE(tl.popAt[p.letter], p.at - kSlack);
    EXPECT_LT(tl.popAt[p.letter], p.at + kFrame + kSlack);
    // A pop starts as a flat line and grows.
    EXPECT_GE(tl.popScaleY[p.letter], 0.1f);
    // A frame adds only about 0.9 * (1/60) / 0.3 = 0.05 to the height, so a letter first seen at
    // half height or more did not start flat.
    EXPECT_LT(tl.popScaleY[p.letter], 0.5f);
    // Letter 1 is entry 2 of the table, 96 high, and so jumps 48.
    const float half = 0.5f * kFrames[2 + p.letter - 1].height;
    if (p.jumps) {
      EXPECT_LE(tl.rise[p.letter], half + 1e-3);
      // The rise takes 0.15 s, or nine frames. The frame nearest the peak is at most half a frame
      // off and misses about 6% of the height, which 0.85 allows for.
      EXPECT_GT(tl.rise[p.letter], 0.85f * half);  // the peak falls between frames
    } else {
      // These letters must not leave the base line at all.
      EXPECT_FLOAT_EQ(tl.rise[p.letter], 0);
    }
  }
  // The ball squashes on landing on letters 1, 7 and 2, and only there.
  ASSERT_EQ(tl.squashes.size(), 3u);
  const double landings[] = {0.77, 1.04, 1.37};
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(tl.squashes[i], landings[i] - kSlack);
    // One frame more than for a pop: the ball is still evenly scaled when the squash starts and
    // gets lower only as time passes.
    EXPECT_LT(tl.squashes[i], landings[i] + 2 * kFrame + kSlack);
  }
  // The jingle, and no other sound.
  ASSERT_EQ(tl.effects.size(), 1u);
  EXPECT_EQ(tl.effects[0].second, "tovimek_czolowka.mp3");
  // The sequence's first 0.5 s plus the jingle's own delay of 0.15 s.
  EXPECT_GE(tl.effects[0].first, 0.65 - kSlack);
  EXPECT_LT(tl.effects[0].first, 0.65 + kFrame + kSlack);
  EXPECT_EQ(bed.h.audio.stopAllEffectsCount(), 1);
}

// Stops the clock at the middle and the end of each flight and compares the ball with places
// worked out here from the letters' positions. The turns are checked along with them, so a flight
// with the right path but the wrong direction of spin fails as well.
TEST_F(LoadingScreenTest, BallFliesItsFourPathsAndComesToRestOnLetter3) {
  const Vec2 b = screen->ballStartPosition();
  const float hs = screen->logoStar()->contentSize().height;
  const float lift = 0.1f * hb();
  // Where the ball's centre stands when it touches the base line at letter k: half its height at
  // scale 0.2 above it.
  auto onto = [&](int k) { return Vec2{at(k).x, at(k).y + lift}; };
  const float ax = b.x + 0.7f * (at(1).x - b.x);
  // The flight begins at the ball's landed place, lift included, while the control points are
  // measured between the letters' own x.
  auto arcMiddle = [&](int from, int to, float controlY) {
    const Vec2 f = onto(from);
    return bezierMiddle(f, {at(from).x + 0.4f * (at(to).x - at(from).x), controlY},
                        {at(from).x + 0.8f * (at(to).x - at(from).x), controlY}, onto(to));
  };
  struct Check {
    const char* what;
    double at;
    Vec2 position;
    float rotation;
  };
  // Mid-flight rows lie half a duration after the landing before them: 0.77 + 0.135 = 0.905, 1.04
  // + 0.165 = 1.205, 1.37 + 0.1 = 1.47. Rotation adds up over the run and falls again on path C,
  // from 720 through 540 to 360, because that flight turns the other way.
  const Check checks[] = {
      {"start", 0.5, b, 0},
      {"path A", 0.635,
       bezierMiddle(b, {ax, at(1).y + 1.5f * (b.y - at(1).y)}, {ax, at(1).y + 0.5f * (b.y - at(1).y)}, onto(1)), 180},
      {"on 1", 0.77, onto(1), 360},
      {"path B, high", 0.905, arcMiddle(1, 7, 4 * hs), 540},
      {"on 7", 1.04, onto(7), 720},
      {"path C, low", 1.205, arcMiddle(7, 2, 0.5f * hs), 540},
      {"on 2", 1.37, onto(2), 360},
      {"path D, dip", 1.47, arcMiddle(2, 6, -2 * hs), 540},
      {"on 6", 1.57, onto(6), 720},
      {"rolling", 1.89, {(at(6).x + at(3).x) / 2, at(3).y + lift}, 540},
      {"on 3", 2.21, onto(3), 360},
      {"at rest", 3.31, {at(3).x, at(3).y + 0.5f * screen->letter(3).contentSize().height + 0.57f * hb()}, -1080},
  };
  double t = 0;
  for (const Check& c : checks) {
    SCOPED_TRACE(c.what);
    // One step covers the whole gap to the next check, so the sequence has to carry the time left
    // over from one action into the next.
    bed.h.step(c.at - t);
    t = c.at;
    EXPECT_NEAR(ballPosition().x, c.position.x, 1e-3);
    EXPECT_NEAR(ballPosition().y, c.position.y, 1e-3);
    EXPECT_NEAR(screen->ball()->rotation(), c.rotation, 1e-3);
  }
  EXPECT_FLOAT_EQ(screen->ball()->scaleX(), 0.9f);
  EXPECT_FLOAT_EQ(screen->ball()->scaleY(), 0.9f);
  // The logo stays still until the hand-over.
  bed.h.step(1.99);
  EXPECT_FLOAT_EQ(screen->ball()->rotation(), -1080);
  // Entry 11 is the "at rest" row; the clock now stands at 3.31 + 1.99 = 5.30 s, just before the
  // hand-over.
  EXPECT_NEAR(ballPosition().y, checks[11].position.y, 1e-3);
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(screen->letter(k).scaleX(), 1);
    EXPECT_EQ(screen->letter(k).scaleY(), 1);
    // Compared with a tolerance because a jump adds and takes away the same height in steps, which
    // can leave a rounding error.
    EXPECT_NEAR(at(k).y, -273, 1e-3);
  }
}

TEST_F(LoadingScreenTest, BallGrowsWhileFlyingAndSpinsItsLastTurnsEasingOut) {
  // Half-way through the first flight of 0.27 s the ball is at half its flying scale: 0.1.
  bed.h.step(0.5 + 0.135);
  EXPECT_NEAR(screen->ball()->scaleX(), 0.1f, 1e-4);
  // Brings the clock to 2.61 s, half-way through the final growth of 0.8 s, where the scale is 0.2
  // + 0.35 = 0.55.
  bed.h.step(2.21 + 0.4 - 0.635);
  EXPECT_NEAR(screen->ball()->scaleY(), 0.2f + 0.5f * (0.9f - 0.2f), 1e-4);
  // Half-way through the last spin more than half of its four turns are done.
  bed.h.step(0.15);
  // The clock is at 2.76 s, half of the 1.1 s spin. An even spin would stand at 360 - 720 = -360
  // here; easing out must have gone past that without reaching the end at -1080.
  EXPECT_LT(screen->ball()->rotation(), 360 - 720);
  EXPECT_GT(screen->ball()->rotation(), -1080);
}

struct LanguageCase {
  // No value means that the key is not in the store at all.
  std::optional<std::string> stored;
  std::string before, after;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the case in its
// messages.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << "stored " << (c.stored ? '"' + *c.stored + '"' : "nothing") << ", held \"" << c.before << '"';
}

class LoadingScreenLanguageTest : public LoadingScreenTest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  // The store and the held language are set before the base SetUp opens the screen. The log is
  // cleared after the test's own write, so that writes() holds only what came later.
  void SetUp() override {
    if (GetParam().stored) bed.h.store.setString("language", *GetParam().stored);
    bed.h.store.clearLog();
    bed.values.language = GetParam().before;
    LoadingScreenTest::SetUp();
  }
};

TEST_P(LoadingScreenLanguageTest, StoredLanguageReplacesTheHeldOneAtThreeAndAHalfSeconds) {
  bed.h.stepFrames(209);  // 3.483 s
  EXPECT_EQ(bed.values.language, GetParam().before);
  EXPECT_FALSE(screen->isLanguageLoaded());
  // Goes from frame 209 to frame 211, at 3.517 s. Frame 210 falls on 3.5 s itself, where rounding
  // could put the load on either side.
  bed.h.stepFrames(2);
  EXPECT_EQ(bed.values.language, GetParam().after);
  EXPECT_TRUE(screen->isLanguageLoaded());
  EXPECT_NE(dumpOf(*screen).find(R"("languageLoaded":true)"), std::string::npos);
  // Runs on past the hand-over, so the language must outlast the screen; the screen pointer is not
  // used from here on.
  bed.h.stepSeconds(3);
  EXPECT_EQ(bed.values.language, GetParam().after);
  // Loading the language only reads the store.
  EXPECT_TRUE(bed.h.store.writes().empty());
}

INSTANTIATE_TEST_SUITE_P(Stores, LoadingScreenLanguageTest,
                         ::testing::Values(LanguageCase{"polish", "english", "polish"},
                                           LanguageCase{"english", "polish", "english"},
                                           LanguageCase{std::nullopt, "polish", ""}));

TEST_F(LoadingScreenTest, HandsOverToTheMainMenuAtFiveThirtyOneWithoutAFade) {
  // A hundredth of a second short of the hand-over: the menu must not have been asked for, nor its
  // music touched.
  bed.h.stepSeconds(5.3);
  EXPECT_TRUE(bed.replacements.empty());
  EXPECT_TRUE(bed.h.audio.musicOps().empty());
  runToHandOver(bed, screen);
  ASSERT_EQ(bed.replacements.size(), 1u);
  EXPECT_EQ(bed.replacements[0].to, "MainScene");
  EXPECT_EQ(bed.replacements[0].fade, 0);
  EXPECT_GE(bed.replacements[0].at, 5.31 - kSlack);
  EXPECT_LT(bed.replacements[0].at, 5.31 + kFrame + kSlack);
  ASSERT_EQ(bed.h.audio.musicOps().size(), 1u);
  EXPECT_EQ(bed.h.audio.musicOps()[0].op, "preload");
  EXPECT_EQ(bed.h.audio.musicOps()[0].file, "blues_tovimek2long.mp3");
  EXPECT_EQ(bed.h.director.runningScene()->name(), "MainScene");
  // The hand-over happens once; two more seconds bring no second one.
  bed.h.stepSeconds(2);
  EXPECT_EQ(bed.replacements.size(), 1u);
}

TEST_F(LoadingScreenTest, TouchesAndTheBackKeyChangeNothing) {
  // A twin that gets the same frames but no input. Comparing the two states shows any effect of
  // the input without listing what the animation should look like at each moment.
  testing::ScreenBed quiet;
  installSheet(quiet);
  LoadingScreen* untouched = quiet.open<LoadingScreen>();

  // Half of the star frame's 160 x 150, so its middle.
  const Vec2 star = screen->logoStar()->convertToWorldSpace({80, 75});
  const Vec2 places[] = {star, screen->logoStar()->convertToWorldSpace(at(3)), {1, 1}, {320, 568}, {639, 1135}};
  // 300 frames are 5 s, which ends before the hand-over at 5.31 s, so both screen pointers stay
  // valid.
  for (int frame = 0; frame < 300; ++frame) {
    // Five places against four kinds of input share no common factor, so each input meets each
    // place within 20 frames, and the loop goes through that round 15 times.
    const Vec2 p = places[frame % 5];
    switch (frame % 4) {
      case 0: bed.h.press(p); break;
      case 1: bed.h.moveTo({p.x + 5, p.y}); break;
      case 2: bed.h.release(p); break;
      case 3: bed.h.backKey(); break;
    }
    bed.h.stepFrames(1);
    quiet.h.stepFrames(1);
    if (frame % 30 == 0) {
      // Fatal, so the message names the first sampled frame that differs rather than every later
      // one.
      ASSERT_EQ(dumpOf(*screen), dumpOf(*untouched)) << "frame " << frame;
    }
  }
  EXPECT_EQ(dumpOf(*screen), dumpOf(*untouched));
  EXPECT_TRUE(bed.replacements.empty());
  EXPECT_EQ(bed.h.audio.effects().size(), quiet.h.audio.effects().size());
  EXPECT_TRUE(bed.h.director.isInputEnabled());
  EXPECT_TRUE(bed.h.web.opened().empty());
  EXPECT_TRUE(bed.h.host.calls().empty());
}

TEST(LoadingScreenAssetsTest, FindsEveryFrameInTheBuiltSheets) {
  // Makes its own bed instead of using the fixture, whose SetUp would install the made-up sheet.
  // Without built assets the test is skipped, not failed.
  testing::ScreenBed bed;
  if (!bed.useRealAssets()) GTEST_SKIP() << "no built assets in ZUKA_ASSET_DIR";
  bed.open<LoadingScreen>();
  for (const FrameSize& f : kFrames) EXPECT_TRUE(bed.frames->hasFrame(f.name)) << f.name;
  EXPECT_TRUE(bed.h.diagnostics.warnings().empty());
  // Just past 5.31 s, so the whole animation has also run with the real frame sizes.
  bed.h.stepSeconds(5.4);
  EXPECT_EQ(bed.replacements.size(), 1u);
}

}  // namespace
}  // namespace zuka
