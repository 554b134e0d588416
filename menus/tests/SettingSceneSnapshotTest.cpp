// The settings screen drawn offscreen with the built pictures.
#include <gtest/gtest.h>

#include "menus/tests/SettingSceneTestBed.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace zuka::testing {
namespace {

int brightness(Color4B c) { return c.r + c.g + c.b; }

// The language not chosen is dimmed by its dark overlay; the chosen one shows its own
// colours. Each button is compared with itself in the other language, so the flags'
// own colours do not matter.
TEST(SettingSceneSnapshot, TheOtherLanguageIsDimmed) {
  struct Shot {
    int english, polish;
  };
  std::vector<Shot> shots;
  for (const char* language : {"english", "polish"}) {
    SettingSceneTestBed t({1080, 2340});
    if (!t.useRealAssets()) GTEST_SKIP() << "no built assets in ZUKA_ASSET_DIR";
    t.bed.values.language = language;
    SettingScene* s = t.open();
    t.bed.h.stepFrames(1);
    DrawList list;
    t.bed.h.director.buildDrawList(list);
    OffscreenRenderer camera(1080, 2340, t.bed.h.diagnostics);
    ASSERT_TRUE(camera.isReady());
    camera.render(list, t.bed.h.director);
    auto at = [&](const Node& n) {
      const Vec2 px = t.bed.h.director.worldToFrame(t.centre(n));
      return brightness(camera.pixel(static_cast<int>(px.x), static_cast<int>(px.y)));
    };
    shots.push_back({at(*s->englishButton()), at(*s->polishButton())});
  }
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_GT(shots[0].english, shots[1].english + 60);
  EXPECT_GT(shots[1].polish, shots[0].polish + 60);
}

// The swirl behind the settings fills the screen on a tall phone and on a tablet.
TEST(SettingSceneSnapshot, TheBackdropCoversEveryPixel) {
  for (const Size frame : {Size{1080, 2340}, Size{1536, 2048}}) {
    SCOPED_TRACE(::testing::Message() << frame.width << "x" << frame.height);
    SettingSceneTestBed t(frame);
    if (!t.useRealAssets()) GTEST_SKIP() << "no built assets in ZUKA_ASSET_DIR";
    t.open();
    EXPECT_EQ(pixelsLeftBareBy(t.bed.h.director, "tlo_menu_b_krecone.png"), 0);
  }
}

}  // namespace
}  // namespace zuka::testing
