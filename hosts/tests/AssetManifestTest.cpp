// Every asset the game's code can ask for exists in the built folder: the names come
// from the code itself, from its tables (catalogues, themes, recordings, praise) and
// from a long demo through every screen that records each picture, file, font, sound
// and frame asked for. Nothing is taken from a second hand-kept list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/Application.h"
#include "cards/Catalogue.h"
#include "cards/Theme.h"
#include "globals/Language.h"
#include "globals/Layout.h"
#include "hosts/DemoPlayer.h"
#include "platform/sdl/SdlAssets.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

namespace fs = std::filesystem;

// Passes every request on and remembers its name.
class AskedAssets : public Assets {
 public:
  explicit AskedAssets(Assets& inner) : inner_(inner) {}
  TexturePtr texture(const std::string& file) override {
    asked.insert(file);
    return inner_.texture(file);
  }
  TexturePtr renderText(const TextStyle& style, const std::string& utf8) override {
    asked.insert(style.font);
    return inner_.renderText(style, utf8);
  }
  std::optional<std::string> readFile(const std::string& file) override {
    asked.insert(file);
    return inner_.readFile(file);
  }
  std::set<std::string> asked;

 private:
  Assets& inner_;
};

class AssetManifestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("ZUKA_ASSET_DIR");
    if (!dir || !fs::is_directory(dir)) GTEST_SKIP() << "no built assets in ZUKA_ASSET_DIR";
    folder = dir;
  }
  void expectPresent(const std::set<std::string>& names, const char* what) {
    for (const std::string& n : names) EXPECT_TRUE(fs::is_regular_file(fs::path(folder) / n)) << what << ": " << n;
  }
  std::string folder;
};

TEST_F(AssetManifestTest, EveryNameInTheGamesTablesExists) {
  std::set<std::string> pictures, sounds;
  for (const Theme& theme : themes()) {
    pictures.insert(theme.cardBack);
    pictures.insert(theme.faceBackground);
    pictures.insert(theme.menuPicture);
    for (const cardTab_struct& card : catalogueOf(theme)) {
      pictures.insert(card.imageName);
      for (const Language& l : languages()) sounds.insert(theme.soundName(card.cardNumber, l.suffix));
    }
  }
  // Every language's praise and title word, which the generator makes from its own reading
  // of the language table.
  for (const Language& l : languages()) {
    for (std::size_t k = 1; k <= kPraiseWords; ++k) sounds.insert("good" + std::to_string(k) + l.suffix + ".mp3");
    pictures.insert(kidsPicture(l));
  }
  // No two themes share a card's picture, a face or a button; a back may be shared.
  std::size_t own = kLanguageCount;
  std::set<std::string> backs;
  for (const Theme& theme : themes()) {
    own += static_cast<std::size_t>(theme.objects()) + 2;
    backs.insert(theme.cardBack);
  }
  EXPECT_EQ(pictures.size(), own + backs.size());
  expectPresent(pictures, "picture");
  expectPresent(sounds, "sound");
}

TEST_F(AssetManifestTest, EverythingAskedForOnEveryScreenExists) {
  Director director({640, 1136});
  testing::RecordingDiagnostics diagnostics;
  testing::RecordingAudio audio;
  testing::MemoryStore store;
  store.setBool("isGameLaunchFirstTime", true);  // a later run: the rate-us popup comes up too
  store.setBool("isRateLaunchFirstTime", true);
  store.setFloat("isMusicOn", 0.8f);
  store.setFloat("isSoundOn", 0.8f);
  testing::RecordingWebOpener web;
  testing::RecordingHostCalls host;
  testing::VirtualClock clock(director);
  testing::SeededRandom random(11);
  SdlAssets files(folder, diagnostics);
  files.setTextScale(frameScaleFor(director.frameSize()));
  AskedAssets assets(files);
  {
    Application app(director, {audio, store, web, clock, random, host, assets, diagnostics}, AppConfig{});
    app.applicationDidFinishLaunching();
    DemoPlayer child(director, app.values(), 4);
    for (int frame = 0; frame < 60 * 900; ++frame) {
      child.beforeFrame(director.time());
      director.step(1.0 / 60);
    }
    EXPECT_GE(child.boardsFinished(), 5);
  }
  EXPECT_TRUE(diagnostics.warnings().empty()) << diagnostics.warnings().front();
  std::set<std::string> sounds(audio.preloadedEffects().begin(), audio.preloadedEffects().end());
  for (const auto& e : audio.effects()) sounds.insert(e.file);
  for (const auto& m : audio.musicOps())
    if (!m.file.empty()) sounds.insert(m.file);
  // The screens, the stars, the gift star, the popup, the gate, the settings.
  for (const char* seen : {"btn_back.png", "gwiazda1.png", "popup_v1.png", "hold for 2 sec.png", "langPolish.png",
                           "alamakota.ttf", "utils.plist", "main_anim_1-medium.plist"})
    EXPECT_TRUE(assets.asked.count(seen)) << seen;
  for (const char* heard : {"tovimek_czolowka.mp3", "blues_tovimek2long.mp3", "card_flick.mp3", "starLaugh.mp3"})
    EXPECT_TRUE(sounds.count(heard)) << heard;
  expectPresent(assets.asked, "asked for");
  expectPresent(sounds, "played");
}

}  // namespace
}  // namespace zuka
