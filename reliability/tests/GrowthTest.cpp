// 200 boards in a row: the heap after the last board is within a small margin of the
// heap after the hundredth, so nothing grows with play. The first boards fill the picture
// cache theme by theme (8 MB with the built assets), so the measure starts once every
// theme has been dealt. (Leaks at exit are ASan's to find: tools/test runs this program
// under it too.)
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <optional>

#include "app/Application.h"
#include "hosts/DemoPlayer.h"
#include "platform/sdl/SdlAssets.h"
#include "platform/testing/Harness.h"

namespace zuka {
namespace {

std::size_t heapInUse() { return mallinfo2().uordblks; }

// The host's end of analytics, keeping nothing (the recorder would grow with every event).
struct ForgetfulHost : HostCalls {
  void callStatic(const std::string&, const std::string&, const std::string&,
                  const std::vector<std::string>&) override {}
};

TEST(GrowthTest, TwoHundredBoardsInARowDoNotGrowTheHeap) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers keep freed memory aside; their leak check covers this build";
#endif
  testing::Harness h({640, 1136}, 11);
  std::optional<SdlAssets> real;
  if (const char* dir = std::getenv("ZUKA_ASSET_DIR")) real.emplace(dir, h.diagnostics);
  ForgetfulHost host;
  Application app(
      h.director,
      {h.audio, h.store, h.web, h.clock, h.random, host, real ? static_cast<Assets&>(*real) : h.assets, h.diagnostics},
      AppConfig{});
  app.applicationDidFinishLaunching();
  DemoPlayer player(h.director, app.values(), 11);
  std::size_t afterFirst = 0, afterHundredth = 0;
  // The recorders keep every effect and write; they are emptied after each board so that
  // the game is measured (the few analytics calls and pages they keep fit the margin).
  for (long long f = 0; f < 60LL * 60 * 120 && player.boardsFinished() < 200; ++f) {
    const int before = player.boardsFinished();
    player.beforeFrame(h.director.time());
    h.stepFrames(1);
    if (player.boardsFinished() != before) {
      h.audio.clear();
      h.store.clearLog();
      h.diagnostics.clear();
      if (player.boardsFinished() == 1) afterFirst = heapInUse();
      if (player.boardsFinished() == 100) afterHundredth = heapInUse();
    }
  }
  ASSERT_EQ(player.boardsFinished(), 200);
  const std::size_t afterLast = heapInUse();
  std::printf("heap after board 1: %zu bytes, after board 100: %zu, after board 200: %zu\n", afterFirst, afterHundredth,
              afterLast);
  EXPECT_LE(afterLast, afterHundredth + afterHundredth / 50 + 64 * 1024) << "the heap grew with play";
}

}  // namespace
}  // namespace zuka
