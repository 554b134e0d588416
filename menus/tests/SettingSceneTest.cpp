#include <gtest/gtest.h>

#include "menus/tests/SettingSceneTestBed.h"
#include "platform/core/Json.h"

namespace zuka::testing {
namespace {

constexpr float kTolerance = 0.01f;

void expectAt(const Node& n, Vec2 expected, const char* what) {
  EXPECT_NEAR(n.position().x, expected.x, kTolerance) << what;
  EXPECT_NEAR(n.position().y, expected.y, kTolerance) << what;
}

int effectCount(const Harness& h, const std::string& file) {
  int n = 0;
  for (const auto& e : h.audio.effects()) n += e.file == file;
  return n;
}

// Adapted places stretch with the visible area, plain ones do not: a tall phone shows
// it in y, a tablet in x.
TEST(SettingSceneLayout, AdaptedAndPlainPlacesFollowTheFrame) {
  struct Case {
    Size frame;
    float rx, ry, diff;
  };
  for (const Case& c : {Case{{1080, 2340}, 1, 1386.6667f / 1136, 50}, Case{{1536, 2048}, 852.0f / 640, 1, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.frame.width << " x " << c.frame.height);
    SettingSceneTestBed t(c.frame);
    SettingScene* s = t.open();
    expectAt(*s->backButton(), {55 * c.rx, 1081 * c.ry - c.diff}, "back button");
    expectAt(*s->languageLabel(), {20, 707 * c.ry}, "language label, in its buttons' row");
    expectAt(*s->englishButton(), {540 * c.rx, 707 * c.ry}, "English button");
    expectAt(*s->polishButton(), {360 * c.rx, 707 * c.ry}, "Polish button");
    expectAt(*s->soundSlider(), {430 * c.rx, 822 * c.ry}, "sound slider");
    expectAt(*s->musicSlider(), {430 * c.rx, 937 * c.ry}, "music slider");
    expectAt(*s->privacyButton(), {180, 537 * c.ry}, "privacy button");
    expectAt(*s->speechToggle(), {320 * c.rx, 356 * c.ry}, "speech toggle");
    // The panel spans the bottom edge of the visible area.
    const Rect panel = s->panel()->boundingBox();
    EXPECT_NEAR(panel.minX(), 0, kTolerance);
    EXPECT_NEAR(panel.minY(), 0, kTolerance);
    EXPECT_NEAR(panel.size.width, 640 * c.rx, kTolerance);
    EXPECT_NEAR(panel.size.height, 400 * c.ry, kTolerance);
    EXPECT_EQ(s->backButton()->zOrder(), 10);
  }
}

// With the built pictures and font, in both languages, no two of the screen's labels and
// buttons overlap on any frame shape.
TEST(SettingSceneLayout, NothingOverlapsOnAnyFrame) {
  for (const Size frame : {Size{640, 1136}, Size{1080, 2340}, Size{1440, 3200}, Size{720, 1280}, Size{1536, 2048},
                           Size{2048, 1536}, Size{1136, 640}}) {
    for (const Language& language : languages()) {
      SCOPED_TRACE(::testing::Message() << frame.width << " x " << frame.height << " " << language.stored);
      SettingSceneTestBed t(frame);
      if (!t.useRealAssets()) GTEST_SKIP() << "no built assets in ZUKA_ASSET_DIR";
      t.bed.values.language = language.stored;
      SettingScene* s = t.open();
      const std::pair<const char*, const Node*> parts[] = {
          {"voice", s->voiceLabel()},    {"sound", s->soundSlider()},      {"music label", s->musicLabel()},
          {"music", s->musicSlider()},   {"language", s->languageLabel()}, {"English", s->englishButton()},
          {"Polish", s->polishButton()}, {"privacy", s->privacyButton()},  {"panel", s->panel()},
          {"back", s->backButton()}};
      auto overlap = [](const Rect& p, const Rect& q) {
        return p.minX() < q.maxX() && q.minX() < p.maxX() && p.minY() < q.maxY() && q.minY() < p.maxY();
      };
      for (std::size_t a = 0; a < std::size(parts); ++a)
        for (std::size_t b = a + 1; b < std::size(parts); ++b)
          EXPECT_FALSE(overlap(parts[a].second->boundingBox(), parts[b].second->boundingBox()))
              << parts[a].first << " and " << parts[b].first;
    }
  }
}

TEST(SettingSceneLayout, BackButtonOnATallPhone) {
  SettingSceneTestBed t({1080, 2340});
  SettingScene* s = t.open();
  // 1081 · 1386.67 / 1136 − 50 = 1269.53
  EXPECT_NEAR(s->backButton()->position().x, 55, kTolerance);
  EXPECT_NEAR(s->backButton()->position().y, 1269.5f, 0.05f);
}

// With the built pictures and font: every name is found, the gate's lights fit on its
// picture, and both links can be reached by a finger.
TEST(SettingSceneLayout, BuiltPicturesAndLinksFit) {
  SettingSceneTestBed t({1080, 2340});
  if (!t.useRealAssets()) GTEST_SKIP() << "no built assets in ZUKA_ASSET_DIR";
  SettingScene* s = t.open();
  EXPECT_EQ(t.bed.h.diagnostics.warnings(), std::vector<std::string>{});
  const Rect gate{0, 0, s->holdPicture()->contentSize().width, s->holdPicture()->contentSize().height};
  for (const Node* rim : {s->timerFills()[0]->parent(), s->timerFills()[4]->parent()}) {
    EXPECT_TRUE(gate.containsPoint({rim->boundingBox().minX(), rim->boundingBox().minY()}));
    EXPECT_TRUE(gate.containsPoint({rim->boundingBox().maxX(), rim->boundingBox().maxY()}));
  }
  for (Node* link : {static_cast<Node*>(s->storeLink()), static_cast<Node*>(s->privacyButton())}) {
    t.bed.h.press(t.centre(*link));
    t.bed.h.stepFrames(1);
    EXPECT_EQ(s->litFills(), 1);
    t.bed.h.release(t.centre(*link));
  }
}

// Every level the sliders can write opens at its own step and is never written again,
// whatever rounding level · 10 brings; the knob grows with the level.
TEST(SettingSceneSliders, StoredStepsOpenInPlaceWithoutWrites) {
  for (int k = 0; k <= 8; ++k) {
    SCOPED_TRACE(k);
    SettingSceneTestBed t;
    const float level = static_cast<float>(k) / 10.0f;
    SettingScene* s = t.open(level, static_cast<float>(8 - k) / 10.0f);
    t.bed.h.stepFrames(10);
    EXPECT_EQ(s->soundSlider()->value(), k);
    EXPECT_EQ(s->musicSlider()->value(), 8 - k);
    EXPECT_NEAR(s->soundSlider()->knob().scaleX(), 0.6f + 0.05f * static_cast<float>(k), 1e-5f);
    EXPECT_NEAR(s->musicSlider()->knob().scaleY(), 1.0f - 0.05f * static_cast<float>(k), 1e-5f);
    EXPECT_TRUE(t.bed.h.store.writes().empty());
  }
}

TEST(SettingSceneSliders, ALevelBetweenStepsIsStoredOnceAsItsStep) {
  SettingSceneTestBed t;
  SettingScene* s = t.open(0.25f, 0.8f);
  EXPECT_EQ(s->soundSlider()->value(), 2);
  t.bed.h.stepFrames(1);
  EXPECT_FLOAT_EQ(t.bed.values.isSoundOn.load(), 0.2f);
  ASSERT_EQ(t.bed.h.store.writes().size(), 1u);
  EXPECT_EQ(t.bed.h.store.writes()[0].key, "isSoundOn");
  EXPECT_FLOAT_EQ(std::get<float>(t.bed.h.store.writes()[0].value), 0.2f);
  t.bed.h.stepFrames(30);
  EXPECT_EQ(t.bed.h.store.writes().size(), 1u);
}

// Faded in from another screen, the settings are drawn for a while before their first
// frame runs: the knobs have their levels' sizes on every one of those frames, and a
// level between two steps is written back once, when the screen's first frame runs.
TEST(SettingSceneSliders, KnobsHaveTheirSizeThroughTheFadeIn) {
  SettingSceneTestBed t;
  t.bed.h.director.runWithScene(std::make_unique<Scene>());
  t.bed.values.isSoundOn = 0.25f;
  t.bed.values.isMusicOn = 0.0f;
  auto scene = makeScreen<SettingScene>(*t.ctx);
  SettingScene* s = dynamic_cast<SettingScene*>(scene->screen());
  t.bed.h.director.replaceScene(std::move(scene), 0.8);
  int drawnBeforeRunning = 0;
  while (t.bed.h.director.runningScene()->screen() != s) {
    t.bed.h.stepFrames(1);
    EXPECT_NEAR(s->soundSlider()->knob().scaleX(), 0.7f, 1e-5f);
    EXPECT_NEAR(s->musicSlider()->knob().scaleX(), 0.6f, 1e-5f);
    EXPECT_TRUE(t.bed.h.store.writes().empty());
    ++drawnBeforeRunning;
  }
  EXPECT_GT(drawnBeforeRunning, 40);
  t.bed.h.stepFrames(1);
  ASSERT_EQ(t.bed.h.store.writes().size(), 1u);
  EXPECT_FLOAT_EQ(std::get<float>(t.bed.h.store.writes()[0].value), 0.2f);
  EXPECT_NEAR(s->soundSlider()->knob().scaleX(), 0.7f, 1e-5f);
}

TEST(SettingSceneSliders, AMovedSliderStoresItsLevelAndSetsTheVolume) {
  struct Case {
    bool music;
    int value;
    float level;
    float volume;  // effects keep their floor at 0
  };
  for (const Case& c : {Case{false, 3, 0.3f, 0.3f}, Case{false, 0, 0.0f, 0.001f}, Case{true, 3, 0.3f, 0.3f},
                        Case{true, 0, 0.0f, 0.0f}}) {
    SCOPED_TRACE(::testing::Message() << (c.music ? "music " : "sound ") << c.value);
    SettingSceneTestBed t;
    SettingScene* s = t.open(0.8f, 0.8f);
    t.bed.h.stepFrames(1);
    t.dragSlider(c.music ? *s->musicSlider() : *s->soundSlider(), c.value);
    t.bed.h.stepFrames(1);
    const char* key = c.music ? "isMusicOn" : "isSoundOn";
    EXPECT_FLOAT_EQ((c.music ? t.bed.values.isMusicOn : t.bed.values.isSoundOn).load(), c.level);
    ASSERT_EQ(t.bed.h.store.writes().size(), 1u);
    EXPECT_EQ(t.bed.h.store.writes()[0].key, key);
    EXPECT_FLOAT_EQ(std::get<float>(t.bed.h.store.writes()[0].value), c.level);
    EXPECT_FLOAT_EQ(c.music ? t.bed.h.audio.musicVolume() : t.bed.h.audio.effectsVolume(), c.volume);
    EXPECT_NEAR((c.music ? s->musicSlider() : s->soundSlider())->knob().scaleX(),
                0.6f + 0.05f * static_cast<float>(c.value), 1e-5f);
    // A slider left where it is writes nothing more.
    t.bed.h.stepFrames(30);
    EXPECT_EQ(t.bed.h.store.writes().size(), 1u);
  }
}

// A slider let go inside another finger's input lock is let go: a later touch, even one
// given the same id, does not drag it.
TEST(SettingSceneSliders, ASliderLetGoInsideALockIsLetGo) {
  SettingSceneTestBed t;
  SettingScene* s = t.open(0.8f, 0.8f);
  const Slider& slider = *s->soundSlider();
  t.bed.h.press(SettingSceneTestBed::along(slider, 0.5f), 0);
  ASSERT_EQ(slider.value(), 4);
  t.bed.h.press(t.centre(*s->polishButton()), 1);
  ASSERT_FALSE(t.bed.h.director.isInputEnabled());
  t.bed.h.release(SettingSceneTestBed::along(slider, 0.5f), 0);
  t.bed.h.release(t.centre(*s->polishButton()), 1);
  t.bed.h.stepSeconds(0.5);
  ASSERT_TRUE(t.bed.h.director.isInputEnabled());
  t.bed.h.press({100, 100}, 0);
  t.bed.h.moveTo(SettingSceneTestBed::along(slider, 1.0f), 0);
  t.bed.h.release(SettingSceneTestBed::along(slider, 1.0f), 0);
  EXPECT_EQ(slider.value(), 4);
}

struct LanguageView {
  std::vector<std::string> texts;  // title, Language, English, Polish, Music, Voice
  bool englishOverlay, polishOverlay, englishCheck, polishCheck;
  bool operator==(const LanguageView&) const = default;
};

LanguageView viewOf(const SettingScene& s) {
  auto shown = [](const Sprite* b, int tag) { return b->childByTag(tag)->isVisible(); };
  return {{s.panelTitle()->text(), s.languageLabel()->text(), s.englishCaption()->text(), s.polishCaption()->text(),
           s.musicLabel()->text(), s.voiceLabel()->text()},
          shown(s.englishButton(), SettingScene::kOverlayTag),
          shown(s.polishButton(), SettingScene::kOverlayTag),
          shown(s.englishButton(), SettingScene::kCheckTag),
          shown(s.polishButton(), SettingScene::kCheckTag)};
}

const LanguageView kEnglishView{
    {"Try our other games", "Language", "English", "Polish", "Music", "Voice"}, false, true, true, false};
const LanguageView kPolishView{
    {"Zagraj w nasze inne gry", "Język", "Angielski", "Polski", "Muzyka", "Głos"}, true, false, false, true};

void PrintTo(const LanguageView& v, std::ostream* os) {
  for (const auto& text : v.texts) *os << text << " / ";
  *os << "overlays " << v.englishOverlay << v.polishOverlay << " checks " << v.englishCheck << v.polishCheck;
}

// A touch on the other language's button switches everything and stores the choice;
// the same button, now the chosen one, then does nothing.
TEST(SettingSceneLanguage, SwitchingBothWays) {
  struct Case {
    const char* from;
    const char* to;
    bool touchEnglish;
    const LanguageView* before;
    const LanguageView* after;
  };
  for (const Case& c : {Case{"polish", "english", true, &kPolishView, &kEnglishView},
                        Case{"english", "polish", false, &kEnglishView, &kPolishView}}) {
    SCOPED_TRACE(c.to);
    SettingSceneTestBed t;
    t.bed.values.language = c.from;
    SettingScene* s = t.open();
    EXPECT_EQ(viewOf(*s), *c.before);
    Sprite& button = c.touchEnglish ? *s->englishButton() : *s->polishButton();

    t.bed.h.tap(t.centre(button));
    EXPECT_EQ(t.bed.values.language, c.to);
    EXPECT_EQ(viewOf(*s), *c.after);
    ASSERT_EQ(t.bed.h.store.writes().size(), 1u);
    EXPECT_EQ(t.bed.h.store.writes()[0].key, "language");
    EXPECT_EQ(std::get<std::string>(t.bed.h.store.writes()[0].value), c.to);
    EXPECT_EQ(t.bed.h.store.flushCount(), 1);
    EXPECT_EQ(effectCount(t.bed.h, "common_menu_click.mp3"), 1);
    EXPECT_FALSE(t.bed.h.director.isInputEnabled());
    t.bed.h.stepSeconds(0.4);
    EXPECT_TRUE(t.bed.h.director.isInputEnabled());

    t.bed.h.tap(t.centre(button));
    t.bed.h.stepSeconds(0.5);
    EXPECT_EQ(t.bed.values.language, c.to);
    EXPECT_EQ(t.bed.h.store.writes().size(), 1u);
    EXPECT_EQ(effectCount(t.bed.h, "common_menu_click.mp3"), 1);
    EXPECT_TRUE(t.bed.h.director.isInputEnabled());
  }
}

// A language the game does not know (none stored, or one of a later version) is English
// here as everywhere: English is the chosen one, and Polish can be chosen.
TEST(SettingSceneLanguage, AnUnknownLanguageIsEnglishChosen) {
  for (const char* unknown : {"", "klingon"}) {
    SCOPED_TRACE(unknown);
    SettingSceneTestBed t;
    t.bed.values.language = unknown;
    SettingScene* s = t.open();
    EXPECT_EQ(viewOf(*s), kEnglishView);
    t.bed.h.tap(t.centre(*s->englishButton()));
    t.bed.h.stepSeconds(0.5);
    EXPECT_TRUE(t.bed.h.store.writes().empty());
    t.bed.h.tap(t.centre(*s->polishButton()));
    EXPECT_EQ(t.bed.values.language, "polish");
    EXPECT_EQ(viewOf(*s), kPolishView);
  }
}

// The store link names the store the deployment names, in the screen's language, or
// none: then it invites to our other games.
TEST(SettingSceneLanguage, TheStoreLinkFollowsTheLanguageAndTheDeployment) {
  struct Case {
    const char* store;
    const char* english;
    const char* polish;
  };
  for (const Case& c : {Case{"Google Play", "Go to Google Play & download our great game!",
                             "Przejdź do Google Play i pobierz naszą świetną grę!"},
                        Case{"", "Our other games", "Nasze inne gry"}}) {
    SCOPED_TRACE(c.store);
    SettingSceneTestBed t;
    t.bed.config.storeName = c.store;
    SettingScene* s = t.open();
    EXPECT_EQ(s->storeLink()->text(), c.english);
    t.bed.h.tap(t.centre(*s->polishButton()));
    EXPECT_EQ(s->storeLink()->text(), c.polish);
  }
}

// The toggle is built at scale 0, so only a touch on its very point reaches it.
TEST(SettingSceneSpeech, TheHiddenToggleFlipsAndStoresSpeech) {
  SettingSceneTestBed t;
  t.bed.values.speech = false;
  SettingScene* s = t.open();
  EXPECT_EQ(s->speechToggle()->scaleX(), 0);
  EXPECT_EQ(s->speechToggle()->scaleY(), 0);
  EXPECT_TRUE(s->speechCross()->isVisible());

  t.bed.h.tap(s->speechToggle()->position() + Vec2{1, 1});
  EXPECT_FALSE(t.bed.values.speech);
  t.bed.h.tap(s->speechToggle()->position());
  EXPECT_TRUE(t.bed.values.speech);
  EXPECT_FALSE(s->speechCross()->isVisible());
  ASSERT_EQ(t.bed.h.store.writes().size(), 1u);
  EXPECT_EQ(t.bed.h.store.writes()[0].key, "speech");
  EXPECT_TRUE(std::get<bool>(t.bed.h.store.writes()[0].value));
  EXPECT_FALSE(t.bed.h.director.isInputEnabled());
}

TEST(SettingSceneLeaving, BackKeyAndBackButtonLeadToTheMainMenu) {
  struct Case {
    bool key;
    double fade;
    int clicks;
  };
  for (const Case& c : {Case{true, 0.4, 0}, Case{false, 0.8, 1}}) {
    SCOPED_TRACE(c.key ? "key" : "button");
    SettingSceneTestBed t;
    SettingScene* s = t.open();
    if (c.key)
      t.bed.h.backKey();
    else
      t.bed.h.press(t.centre(*s->backButton()));
    ASSERT_EQ(t.bed.replacements.size(), 1u);
    EXPECT_EQ(t.bed.replacements[0].to, "MainScene");
    EXPECT_DOUBLE_EQ(t.bed.replacements[0].fade, c.fade);
    EXPECT_EQ(effectCount(t.bed.h, "common_menu_click.mp3"), c.clicks);
    EXPECT_FALSE(t.bed.h.director.isInputEnabled());
    EXPECT_EQ(s->targetLevel(), c.key ? SettingScene::kMainMenuLevel : 0);
  }
}

// Input returns after 0.4 s while the button's fade lasts 0.8 s: the screen, still
// running, must not ask for a second replacement.
TEST(SettingSceneLeaving, TheFirstRequestToLeaveIsTheOnlyOne) {
  SettingSceneTestBed t;
  SettingScene* s = t.open();
  t.bed.h.tap(t.centre(*s->backButton()));
  t.bed.h.stepSeconds(0.5);
  ASSERT_TRUE(t.bed.h.director.isInputEnabled());
  ASSERT_EQ(t.bed.h.director.runningScene()->name(), "SettingScene");
  t.bed.h.tap(t.centre(*s->backButton()));
  t.bed.h.backKey();
  t.bed.h.stepFrames(1);
  ASSERT_EQ(t.bed.replacements.size(), 1u);
  EXPECT_DOUBLE_EQ(t.bed.replacements[0].fade, 0.8);
  EXPECT_EQ(effectCount(t.bed.h, "common_menu_click.mp3"), 1);
  t.bed.h.stepSeconds(0.5);
  EXPECT_EQ(t.bed.h.director.runningScene()->name(), "MainScene");
}

// The menu coming in switches input on when it is made, at the start of the fade; a
// lock taken after that by the leaving screen must not outlive it.
TEST(SettingSceneLeaving, ATouchDuringTheFadeLeavesInputOn) {
  SettingSceneTestBed t;
  SettingScene* s = t.open();
  t.bed.h.backKey();
  t.bed.h.director.setInputEnabled(true);  // as the real menu's set-up does
  t.bed.h.stepSeconds(0.2);
  t.bed.h.tap(t.centre(*s->polishButton()));  // the language not chosen
  t.bed.h.stepSeconds(1.0);
  EXPECT_EQ(t.bed.h.director.runningScene()->name(), "MainScene");
  EXPECT_TRUE(t.bed.h.director.isInputEnabled());
}

TEST(SettingSceneDump, HoldsTheScreensState) {
  SettingSceneTestBed t;
  t.bed.values.language = "polish";
  t.bed.values.speech = false;
  SettingScene* s = t.open(0.3f, 0.8f);
  t.bed.h.stepFrames(1);
  JsonWriter w;
  s->writeState(w);
  EXPECT_EQ(s->stateKey(), "settings");
  EXPECT_EQ(w.str(),
            R"({"soundPercent":3,"soundKnobScale":0.75,"musicPercent":8,"musicKnobScale":1,"isSoundOn":0.3,)"
            R"("isMusicOn":0.8,"language":"polish","speech":false,"englishOverlay":true,"polishOverlay":false,)"
            R"("englishCheck":false,"polishCheck":true,"holdTarget":0,"gateShown":false,"litFills":0,)"
            R"("isLeaving":false})");
}

}  // namespace
}  // namespace zuka::testing
