/*
 * Drives a MainScene by touch and by stepped time, then checks where its frames and strips stand,
 * which scene replacements it asked for, what it played and what it dumps. Each menu is built on a
 * bed of its test's own, so stored values and recorded calls never pass from one test to another.
 * Inside a test they do pass from one menu to the next, and the tests that open two menus rest on
 * that. Whatever a menu reads while it is built, such as levels, language and pictures, has to be
 * set before it is opened.
 */
#include <gtest/gtest.h>

#include <set>

#include "globals/AudioLevels.h"
#include "menus/MainScene.h"
#include "menus/tests/MainSceneTestBed.h"
#include "platform/core/Json.h"

namespace zuka::testing {
namespace {

TEST(MainScene, FirstMenuOfAProcessChoosesTwoPairsAndNatureWithBothFramesOnTheFirstButtons) {
  MainSceneTestBed t;
  MainScene* menu = t.openFirst();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(t.bed.h.director.runningScene()->name(), "MainScene");
  EXPECT_EQ(t.bed.values.currentPairsNumber, 2);
  EXPECT_EQ(t.bed.values.currentThemeNumber, 0);
  EXPECT_FLOAT_EQ(MainScene::sceneY(*menu->pairsFrame()), 284);
  EXPECT_FLOAT_EQ(MainScene::sceneY(*menu->themeFrame()), 284);
  EXPECT_FLOAT_EQ(MainScene::sceneY(t.pairsButton(2)), 284);
  EXPECT_FLOAT_EQ(MainScene::sceneY(t.themeButton(0)), 284);
  // Both centres are converted to world space, so the comparison holds even when frame and button
  // hang under different parents.
  EXPECT_FLOAT_EQ(MainSceneTestBed::centre(*menu->pairsFrame()).x, MainSceneTestBed::centre(t.pairsButton(2)).x);
  EXPECT_FLOAT_EQ(MainSceneTestBed::centre(*menu->themeFrame()).x, MainSceneTestBed::centre(t.themeButton(0)).x);
}

TEST(MainScene, PairsButtonsRedden) {
  MainSceneTestBed t;
  MainScene* menu = t.openLater();
  ASSERT_EQ(menu->pairsButtons().size(), 9u);
  for (int i = 1; i <= 9; ++i) {
    const pairsButtons_struct& b = menu->pairsButtons()[i - 1];
    EXPECT_EQ(b.pairsNumber, 2 * i);
    // The fade runs from 235 at i = 1 (2 pairs) down to 75 at i = 9 (18 pairs), so it stays within
    // a byte and each button is redder than the one before.
    const auto fade = static_cast<std::uint8_t>(255 - 20 * i);
    EXPECT_EQ(b.button->color(), (Color3B{255, fade, fade})) << i;
    // This has to be an ASSERT: the next line takes child 0 and casts it to Sprite unchecked.
    ASSERT_EQ(b.button->children().size(), 1u);
    EXPECT_EQ(static_cast<const Sprite&>(*b.button->children()[0]).name(), std::to_string(2 * i) + "par.png");
  }
  const char* themes[] = {"sw_nature.png", "sw_liczby.png", "sw_jedzenie.png", "sw_mechanik.png", "sw_flagi.png"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(menu->themesButtons()[k].button->name(), themes[k]);
}

// With the built pictures: each frame covers the chosen button, and the nine pairs
// buttons fit their strip.
TEST(MainScene, BuiltPicturesFitTheLayout) {
  MainSceneTestBed t;
  // The switch to built pictures comes before the menu is opened, because the layout is worked out
  // from their sizes.
  if (!t.bed.useRealAssets()) GTEST_SKIP() << "no built assets";
  MainScene* menu = t.openLater();
  auto inScene = [](const Node& n) {
    // The rectangle starts in the node's own space, and its world transform brings in the scale
    // and place of the node and its parents.
    return transformRect({0, 0, n.contentSize().width, n.contentSize().height}, n.nodeToWorldTransform());
  };
  for (auto [frame, button] :
       {std::pair{menu->pairsFrame(), &t.pairsButton(2)}, {menu->themeFrame(), &t.themeButton(0)}}) {
    const Rect f = inScene(*frame), b = inScene(*button);
    EXPECT_LE(f.minX(), b.minX());
    EXPECT_GE(f.maxX(), b.maxX());
    EXPECT_LE(f.minY(), b.minY());
    EXPECT_GE(f.maxY(), b.maxY());
  }
  // The last of the nine buttons sits at index 18 / 2 - 1 = 8; half its height above its position
  // is its top edge.
  EXPECT_LE(t.pairsButton(18).position().y + 0.5f * t.pairsButton(18).contentSize().height, 1136);
}

TEST(MainScene, BuildAppliesTheStoredLevelsAndStartsTheMusicOnce) {
  MainSceneTestBed t;
  t.bed.h.store.setFloat("isMusicOn", 0.25f);
  t.bed.h.store.setFloat("isSoundOn", 0);
  t.openLater();
  EXPECT_FLOAT_EQ(t.bed.values.isMusicOn.load(), 0.25f);
  EXPECT_FLOAT_EQ(t.bed.h.audio.musicVolume(), 0.25f);
  // A stored 0 does not silence the effects channel completely: its volume stops at the floor,
  // while the music takes its level as stored.
  EXPECT_FLOAT_EQ(t.bed.h.audio.effectsVolume(), kEffectsFloor);
  EXPECT_TRUE(t.bed.h.director.isInputEnabled());
  t.openLater();  // a later menu finds the music still playing
  int plays = 0;
  // The recorded operations cover both menus, so a restart by the second would make the count 2.
  for (const auto& op : t.bed.h.audio.musicOps())
    if (op.op == "play") {
      ++plays;
      EXPECT_EQ(op.file, "blues_tovimek2long.mp3");
      EXPECT_TRUE(op.loop);
    }
  EXPECT_EQ(plays, 1);
}

TEST(MainScene, PlayIsIgnoredWhileAFrameGlidesAndAfterItWasAccepted) {
  MainSceneTestBed t;
  MainScene* menu = t.openLater();
  // Choosing another number sets the pairs frame gliding, and the menu refuses to leave until it
  // has arrived.
  t.tap(t.pairsButton(4));
  t.tap(*menu->playButton());
  EXPECT_TRUE(t.bed.replacements.empty());
  EXPECT_FALSE(menu->isLeaving());

  t.bed.h.stepSeconds(0.3);
  t.tap(*menu->playButton());
  ASSERT_EQ(t.bed.replacements.size(), 1u);
  EXPECT_EQ(t.bed.replacements[0].to, "GameScene");
  EXPECT_DOUBLE_EQ(t.bed.replacements[0].fade, 0.8);
  EXPECT_TRUE(menu->isLeaving());
  // The count covers the whole test, so it also shows that the refused tap made no click.
  EXPECT_EQ(t.effectCount("common_menu_click.mp3"), 1);

  // The old menu still takes touches during the fade.
  t.tap(*menu->playButton());
  t.tap(*menu->settingsButton());
  EXPECT_EQ(t.bed.replacements.size(), 1u);
  EXPECT_EQ(t.effectCount("common_menu_click.mp3"), 1);
}

TEST(MainScene, TheNextMenuShowsTheStripsWherePlayLeftThem) {
  MainSceneTestBed t;
  MainScene* menu = t.openFirstAndWait();
  t.tap(t.pairsButton(4));
  t.tap(t.themeButton(2));
  t.bed.h.stepSeconds(0.35);
  auto places = [](const MainScene& m) {
    return std::vector<Vec2>{m.pairsFrame()->position(), m.pairsInnerBar()->position(), m.themeFrame()->position(),
                             m.themeInnerBar()->position()};
  };
  // The places are copied while the old menu is still there. Opening the next one also repoints
  // the bed's menu, so the buttons looked up after that belong to the new menu.
  const auto before = places(*menu);
  t.tap(*menu->playButton());
  ASSERT_EQ(t.bed.replacements.size(), 1u);

  MainScene* next = t.openLater();
  // The match is exact, with no tolerance: the strips must come back to the very same coordinates.
  EXPECT_EQ(places(*next), before);
  EXPECT_EQ(MainScene::sceneY(*next->pairsFrame()), MainScene::sceneY(t.pairsButton(4)));
  EXPECT_EQ(MainScene::sceneY(*next->themeFrame()), MainScene::sceneY(t.themeButton(2)));
  EXPECT_EQ(t.bed.values.currentPairsNumber, 4);
  EXPECT_EQ(t.bed.values.currentThemeNumber, 2);
}

// The settings keep the strips' places too: otherwise the next menu would frame 2 pairs
// and nature while a game would be dealt with the kept choice.
TEST(MainScene, SettingsLeadToTheSettingsSceneAndTheNextMenuFramesTheKeptChoice) {
  MainSceneTestBed t;
  MainScene* menu = t.openFirstAndWait();
  t.tap(t.pairsButton(6));
  t.tap(*menu->settingsButton());
  EXPECT_TRUE(t.bed.replacements.empty()) << "a frame still glides";
  t.bed.h.stepSeconds(0.3);
  t.tap(*menu->settingsButton());
  ASSERT_EQ(t.bed.replacements.size(), 1u);
  EXPECT_EQ(t.bed.replacements[0].to, "SettingScene");
  EXPECT_DOUBLE_EQ(t.bed.replacements[0].fade, 0.8);
  // Once the way to the settings is accepted, Play is refused too, so one menu leaves only once.
  t.tap(*menu->playButton());
  EXPECT_EQ(t.bed.replacements.size(), 1u);

  MainScene* next = t.openLater();
  EXPECT_EQ(next->pairsFrame()->position().x, 121.6f);
  EXPECT_EQ(MainScene::sceneY(*next->pairsFrame()), MainScene::sceneY(t.pairsButton(6)));
}

TEST(MainScene, BackKeyLeavesTheMenuAsItIs) {
  MainSceneTestBed t;
  MainScene* menu = t.openLater();
  t.tap(t.pairsButton(4));
  // The glide must be over before the first dump, or its remaining movement would change the
  // second one without any help from the key.
  t.bed.h.stepSeconds(0.35);
  JsonWriter before;
  menu->writeState(before);
  t.bed.h.backKey();
  t.bed.h.stepSeconds(1);
  JsonWriter after;
  menu->writeState(after);
  EXPECT_EQ(after.str(), before.str());
  EXPECT_TRUE(t.bed.replacements.empty());
}

TEST(MainScene, DumpHoldsTheChoiceThePlacesAndTheStates) {
  MainSceneTestBed t;
  MainScene* menu = t.openLater();
  EXPECT_EQ(menu->stateKey(), "menu");
  JsonWriter w;
  menu->writeState(w);
  // The dump is compared as text, so the order of the keys and the way numbers are written count
  // as well as the values.
  EXPECT_EQ(w.str(),
            R"({"currentPairsNumber":2,"currentThemeNumber":0,"pairsFrameY":284,"themeFrameY":284,)"
            R"("pairsInnerBarY":229,"themeInnerBarY":284,"isLeaving":false,"rateusShown":false,"introRunning":false})");
}

TEST(MainScene, ButtonClickActionPulsesOnceAndIgnoresABusyButton) {
  MainSceneTestBed t;
  MainScene* menu = t.openLater();
  Sprite& button = *menu->settingsButton();
  menu->buttonClickAction(button);
  // This call comes while the first pulse is running; it must neither click again nor stretch the
  // pulse, which is why the times below count from the first call.
  menu->buttonClickAction(button);
  EXPECT_EQ(t.effectCount("common_menu_click.mp3"), 1);
  t.bed.h.stepSeconds(0.2);
  // The pulse peaks at 0.2 s and is back at scale 1 by 0.4 s.
  EXPECT_NEAR(button.scaleX(), 1.1f, 1e-4f);
  t.bed.h.stepSeconds(0.2);
  EXPECT_FLOAT_EQ(button.scaleX(), 1);
  EXPECT_EQ(button.numberOfRunningActions(), 0);
}

}  // namespace
}  // namespace zuka::testing

namespace zuka::testing {
namespace {

// The pictures read ahead of the first menu are the ones a menu in that language asks
// for, its intro (with the title's word in the language) and the rate-us popup
// included, so that none of them is read while the menu is built.
TEST(MainScene, ItsPictureListNamesEveryPictureAMenuShows) {
  for (const Language& language : languages()) {
    SCOPED_TRACE(language.stored);
    // A fresh bed for each language keeps the set of asked pictures from carrying over names from
    // the language before.
    MainSceneTestBed t;
    t.bed.values.language = language.stored;
    t.openFirst();
    t.bed.h.stepSeconds(8);  // past the intro's star burst and the rate-us check
    const std::vector<std::string> listed = MainScene::pictureFiles(language);
    const std::set<std::string> asked = t.bed.h.assets.asked();
    // Equal sets catch both a picture missing from the list and one listed but never asked for; a
    // name listed twice passes.
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), asked);
    // Without this line the test would still pass if the list and the menu both left out the
    // title's word.
    EXPECT_TRUE(asked.count(kidsPicture(language)));
  }
}

}  // namespace
}  // namespace zuka::testing
