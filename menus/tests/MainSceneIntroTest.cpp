/*
 * Checks the menu's opening animation against the clock: card flips, a star burst, the slides that
 * bring the buttons in, and the rate check that follows. The tests step a simulated clock and read
 * the results from the scene's nodes, the count of sounds played and the log of store writes. One
 * run is left untouched, others tap the big play button early, and the last opens a second menu on
 * the same bed to show that the animation does not come back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "menus/tests/MainSceneTestBed.h"

namespace zuka::testing {
namespace {

// Every time here falls on a frame boundary, so each event lands in its own frame.
constexpr double kFrameSlack = 0.5 / 60;

// Hidden stars count too, so the number still tells whether the burst happened long after the
// stars have gone out of sight.
std::vector<Sprite*> burstStars(const MainScene& menu) {
  std::vector<Sprite*> out;
  for (const auto& c : menu.children())
    if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->name() == "star.png") out.push_back(s);
  return out;
}

// All three nodes must be moving at the same moment; one running action alone does not count as
// the slides.
bool slidesRunning(const MainScene& m) {
  return m.buttonsLayer()->numberOfRunningActions() > 0 && m.titleLayer()->numberOfRunningActions() > 0 &&
         m.enterPlayButton()->numberOfRunningActions() > 0;
}

// The check is seen only through its store write, so the bed must start without the flag: once it
// is stored as true, the menu shows the popup and writes nothing.
bool rateCheckRan(const MainSceneTestBed& t) {
  for (const auto& w : t.bed.h.store.writes())
    if (w.key == "isRateLaunchFirstTime") return true;
  return false;
}

TEST(MainSceneIntro, UntouchedTimelineFlipsBurstsSlidesAndChecksAtItsTimes) {
  MainSceneTestBed t;
  MainScene* menu = t.openFirst();
  EXPECT_TRUE(menu->introRunning());
  const float away = menu->outOfScreenDistance();
  // On the 640-wide layout this is 704, so the button strip waits at x 704 and slides left to 0.
  EXPECT_FLOAT_EQ(away, 1.1f * 640);
  EXPECT_FLOAT_EQ(menu->buttonsLayer()->position().x, away);
  for (Sprite* letter : menu->letterSprites()) EXPECT_EQ(letter->scaleX(), 0);

  std::vector<double> flicks;
  // -1 means not seen yet, so an event that never comes fails its time check below.
  double burst = -1, slides = -1, check = -1;
  while (t.bed.h.director.time() < 7.2) {
    t.bed.h.stepFrames(1);
    const double now = t.bed.h.director.time();
    while (flicks.size() < static_cast<std::size_t>(t.effectCount("card_flick.mp3"))) flicks.push_back(now);
    if (burst < 0 && burstStars(*menu).size() == 3 && menu->menuStar()->isVisible()) burst = now;
    if (slides < 0 && slidesRunning(*menu)) slides = now;
    if (check < 0 && rateCheckRan(t)) check = now;
  }
  const double expectedFlicks[] = {0.15, 0.45, 0.75, 1.05};
  // Stops the test here on a wrong count, since the loop below indexes four entries.
  ASSERT_EQ(flicks.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(flicks[i], expectedFlicks[i], kFrameSlack) << "card " << i + 1;
  EXPECT_NEAR(burst, 0.9, kFrameSlack);
  EXPECT_NEAR(slides, 3.9, kFrameSlack);
  EXPECT_NEAR(check, 6.9, kFrameSlack);

  // A flip is a change of horizontal scale: the back goes from 1 to 0 and the letter from 0 to 1.
  for (Sprite* letter : menu->letterSprites()) EXPECT_FLOAT_EQ(letter->scaleX(), 1);
  for (Sprite* back : menu->cardBackSprites()) EXPECT_FLOAT_EQ(back->scaleX(), 0);
  for (Sprite* star : burstStars(*menu)) {
    EXPECT_FALSE(star->isVisible());
    const auto& colours = t.bed.values.col_star;
    EXPECT_NE(std::find(colours.begin(), colours.end(), star->color()), colours.end());
  }
  EXPECT_FLOAT_EQ(menu->menuStar()->scaleX(), 0.8f);
  // The slides are relative: the strips come back exactly to their built place.
  EXPECT_FLOAT_EQ(menu->buttonsLayer()->position().x, 0);
  EXPECT_FLOAT_EQ(menu->titleLayer()->position().x, -away);
  EXPECT_FALSE(menu->introRunning());
  EXPECT_TRUE(t.bed.values.enterAnimationShowed);
}

struct TapCase {
  const char* name;
  double tapAt;
  int flicks;  // flips that had started by then play their sound
  // Zero also means that the menu star must stay hidden.
  std::size_t stars;
};

class TapOnBigPlay : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapOnBigPlay, StartsTheSlidesAtOnceAndDropsWhatHadNotStarted) {
  const TapCase& c = GetParam();
  MainSceneTestBed t;
  MainScene* menu = t.openFirst();
  const Vec2 bigPlay = MainSceneTestBed::centre(*menu->enterPlayButton());
  t.bed.h.stepSeconds(c.tapAt);
  const double pressed = t.bed.h.director.time();
  t.bed.h.tap(bigPlay);
  EXPECT_TRUE(slidesRunning(*menu));
  EXPECT_TRUE(t.bed.values.enterAnimationShowed);
  // The check keeps its 3.0 s distance from the start of the slides (3.9 to 6.9 untouched), so a
  // tap at 0.4 s brings it at about 3.4 s.
  EXPECT_NEAR(t.stepUntil([&] { return rateCheckRan(t); }), pressed + 3.0, kFrameSlack);
  t.bed.h.stepSeconds(4.5);  // past the timeline's own end of the intro at 3.9 s
  EXPECT_EQ(t.effectCount("card_flick.mp3"), c.flicks);
  EXPECT_EQ(burstStars(*menu).size(), c.stars);
  EXPECT_EQ(menu->menuStar()->isVisible(), c.stars > 0);
  // Cards whose flip had not started keep their backs at full width; with all four flipped the
  // loop checks nothing.
  for (int i = c.flicks; i < 4; ++i) EXPECT_FLOAT_EQ(menu->cardBackSprites()[i]->scaleX(), 1) << "card " << i + 1;
  EXPECT_FLOAT_EQ(menu->buttonsLayer()->position().x, 0);
  EXPECT_FLOAT_EQ(menu->titleLayer()->position().x, -menu->outOfScreenDistance());
}

INSTANTIATE_TEST_SUITE_P(Cases, TapOnBigPlay,
                         ::testing::Values(TapCase{"DuringTheFirstFlip", 0.1, 1, 0},
                                           TapCase{"DuringTheSecondFlip", 0.4, 2, 0},
                                           TapCase{"AfterTheBurst", 1.0, 4, 3}),
                         [](const auto& row) { return std::string(row.param.name); });

// The slides are relative, so a second set would carry the button strip on from 0 to -704. The hit
// check between the taps matters: if the second tap missed the button, the test would pass without
// proving anything.
TEST(MainSceneIntro, SecondQuickTapOnBigPlayIsIgnored) {
  MainSceneTestBed t;
  MainScene* menu = t.openFirst();
  const Vec2 bigPlay = MainSceneTestBed::centre(*menu->enterPlayButton());
  t.bed.h.stepSeconds(0.4);
  t.bed.h.tap(bigPlay);
  // One frame into its slide the button is still under the finger.
  ASSERT_TRUE(menu->isClickSprite(*menu->enterPlayButton(), bigPlay));
  t.bed.h.tap(bigPlay);
  t.bed.h.stepSeconds(8);
  EXPECT_FLOAT_EQ(menu->buttonsLayer()->position().x, 0);
  EXPECT_FLOAT_EQ(menu->titleLayer()->position().x, -menu->outOfScreenDistance());
  EXPECT_FLOAT_EQ(menu->enterPlayButton()->position().x, 320 - menu->outOfScreenDistance());
}

TEST(MainSceneIntro, LaterMenuOfTheProcessHasNoIntro) {
  MainSceneTestBed t;
  t.openFirst();
  t.bed.h.stepSeconds(7);
  // The count runs on across both menus, so it is kept here to show that the second one adds no
  // flips.
  const int flicks = t.effectCount("card_flick.mp3");

  MainScene* menu = t.openLater();
  EXPECT_FALSE(menu->introRunning());
  EXPECT_FALSE(menu->titleLayer()->isVisible());
  EXPECT_FALSE(menu->enterPlayButton()->isVisible());
  EXPECT_EQ(menu->enterPlayButton()->scaleX(), 0);
  EXPECT_FLOAT_EQ(menu->buttonsLayer()->position().x, 0);
  // The hidden big play button still has a box of no size at its centre; once the theme
  // frame no longer covers that point, a tap exactly there must not slide the strips away.
  t.tap(t.themeButton(2));
  // Lets the strip's 0.3 s move finish before the tap.
  t.bed.h.stepSeconds(0.35);
  t.bed.h.tap(menu->enterPlayButton()->convertToWorldSpace({}));
  // Longer than the 3 s that the slides are given, so a slide started by mistake would show in the
  // strip's final place.
  t.bed.h.stepSeconds(4);
  EXPECT_EQ(t.effectCount("card_flick.mp3"), flicks);
  EXPECT_FLOAT_EQ(menu->buttonsLayer()->position().x, 0);
  EXPECT_EQ(menu->buttonsLayer()->numberOfRunningActions(), 0);
}

}  // namespace
}  // namespace zuka::testing
