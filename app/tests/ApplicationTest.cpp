// The launch sequence and the lifecycle, on the recording services.
#include <gtest/gtest.h>

#include "app/Application.h"
#include "platform/testing/Harness.h"

namespace zuka {
namespace {

// The harness is declared before the application, so it is destroyed after it: the Application
// destructor still calls the director and the audio service. Creating the application only in
// launch() lets a test fill the store first.
struct AppBed {
  explicit AppBed(Size frame = {640, 1136}) : h(frame) {}
  testing::Harness h;
  std::unique_ptr<Application> app;
  void launch() {
    app = std::make_unique<Application>(h.director, h.services(), AppConfig{});
    app->applicationDidFinishLaunching();
  }
};

TEST(ApplicationTest, FirstLaunchWritesDefaultsAndAppliesThem) {
  AppBed b({1080, 2340});
  b.launch();
  const ProcessValues& v = b.app->values();
  EXPECT_TRUE(b.h.store.getBool("isGameLaunchFirstTime"));
  EXPECT_EQ(b.h.store.getFloat("isMusicOn"), 0.8f);
  EXPECT_EQ(b.h.store.getFloat("isSoundOn"), 0.8f);
  EXPECT_TRUE(b.h.store.getBool("speech"));
  EXPECT_EQ(b.h.store.getString("language"), "english");
  EXPECT_EQ(v.isMusicOn.load(), 0.8f);
  EXPECT_EQ(b.h.audio.musicVolume(), 0.8f);
  EXPECT_EQ(b.h.audio.effectsVolume(), 0.8f);
  EXPECT_EQ(v.layout.LongdeviceScaleYDiff, 50);
  // A 1080 pixel width over 640 units gives a scale of 1.6875, and 2340 / 1.6875 = 1386.67, which
  // appears here as 1387.
  EXPECT_EQ(b.h.director.visibleSize(), (Size{640, 1387}));
  EXPECT_EQ(v.col_star.size(), 12u);
  EXPECT_EQ(v.col_star[2], (Color3B{206, 52, 32}));
  EXPECT_EQ(b.h.audio.preloadedEffects(), (std::vector<std::string>{"tovimek_czolowka.mp3"}));
  ASSERT_NE(b.h.director.runningScene(), nullptr);
}

TEST(ApplicationTest, SecondLaunchKeepsStoredLevelsWithTheEffectsFloor) {
  AppBed b;
  // Despite its name, a stored true means that the first launch has already happened, so the
  // defaults are not written over the levels below.
  b.h.store.setBool("isGameLaunchFirstTime", true);
  b.h.store.setFloat("isMusicOn", 0.3f);
  b.h.store.setFloat("isSoundOn", 0.0f);
  b.h.store.clearLog();
  b.launch();
  EXPECT_EQ(b.h.audio.musicVolume(), 0.3f);
  EXPECT_EQ(b.h.audio.effectsVolume(), kEffectsFloor);
  EXPECT_FALSE(b.app->values().speech);  // no "speech" stored reads as false
  // The floor applies to the level sent to the audio service; the player's stored zero stays as it
  // was.
  EXPECT_EQ(b.h.store.getFloat("isSoundOn"), 0.0f);
}

TEST(ApplicationTest, BackgroundSilencesAndForegroundRestoresTheStoredLevels) {
  AppBed b({1536, 2048});
  b.h.store.setBool("isGameLaunchFirstTime", true);
  b.h.store.setFloat("isMusicOn", 0.5f);
  b.h.store.setFloat("isSoundOn", 0.7f);
  b.launch();
  const LayoutValues before = b.app->values().layout;
  b.app->applicationDidEnterBackground();
  EXPECT_EQ(b.h.audio.musicVolume(), 0.0f);
  EXPECT_EQ(b.h.audio.effectsVolume(), kEffectsFloor);
  EXPECT_FALSE(b.h.director.isAnimating());
  // The stray level of 0.1 proves that returning to the foreground reads the store (0.5) and does
  // not keep whatever the audio service holds.
  b.h.audio.setMusicVolume(0.1f);  // a host callback meanwhile
  b.h.store.clearLog();
  b.app->applicationWillEnterForeground();
  EXPECT_EQ(b.h.audio.musicVolume(), 0.5f);
  EXPECT_EQ(b.h.audio.effectsVolume(), 0.7f);
  EXPECT_EQ(b.h.store.writes().size(), 2u);  // both levels written again, unchanged
  EXPECT_EQ(b.app->values().layout.GameLayerPositionX, before.GameLayerPositionX);
  EXPECT_EQ(b.app->values().col_star.size(), 12u);
}

TEST(ApplicationTest, MissingMusicLevelReadsAsSilenceAndIsStored) {
  AppBed b;
  b.h.store.setBool("isGameLaunchFirstTime", true);
  b.launch();
  EXPECT_EQ(b.h.audio.musicVolume(), 0.0f);
  EXPECT_EQ(b.h.audio.effectsVolume(), kEffectsFloor);
  // Loading also writes the level back, so a key that was absent before launch exists afterwards.
  ASSERT_TRUE(b.h.store.values().count("isMusicOn"));
}

}  // namespace
}  // namespace zuka
