// Hundreds of boards in a row: the heap, taken after every board, shows no trend with
// play. It swings from board to board with the deck dealt (the pictures and names a
// theme brings), so two points say nothing; the slope of a straight line through every
// board's heap does. The first boards fill the picture cache theme by theme (8 MB with
// the built assets), so the measure starts once every theme has been dealt. (Leaks at
// exit are ASan's to find: tools/test runs this program under it too.)
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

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

// The least-squares slope of `heap` over its index: bytes a board.
double slope(const std::vector<double>& heap) {
  const double n = static_cast<double>(heap.size());
  const double meanX = (n - 1) / 2;
  double meanY = 0;
  for (const double y : heap) meanY += y / n;
  double sxy = 0, sxx = 0;
  for (std::size_t i = 0; i < heap.size(); ++i) {
    const double dx = static_cast<double>(i) - meanX;
    sxy += dx * (heap[i] - meanY);
    sxx += dx * dx;
  }
  return sxy / sxx;
}

TEST(GrowthTest, HundredsOfBoardsInARowShowNoTrendInTheHeap) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers keep freed memory aside; their leak check covers this build";
#endif
  constexpr int kWarmUp = 50, kBoards = 350;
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
  std::vector<double> heap;
  // The recorders keep every effect and write; they are emptied after each board so that
  // the game is measured (the few analytics calls and pages they keep stay below the
  // trend that fails).
  for (long long f = 0; f < 60LL * 60 * 240 && player.boardsFinished() < kBoards; ++f) {
    const int before = player.boardsFinished();
    player.beforeFrame(h.director.time());
    h.stepFrames(1);
    if (player.boardsFinished() != before) {
      h.audio.clear();
      h.store.clearLog();
      h.diagnostics.clear();
      if (player.boardsFinished() > kWarmUp) heap.push_back(static_cast<double>(heapInUse()));
    }
  }
  ASSERT_EQ(player.boardsFinished(), kBoards);
  const auto [low, high] = std::minmax_element(heap.begin(), heap.end());
  const double trend = slope(heap);
  std::printf("heap over boards %d to %d: %.0f to %.0f bytes, %.0f bytes a board\n", kWarmUp + 1, kBoards, *low, *high,
              trend);
  // The line through this game's heap rises about 60 bytes a board (its wobble over a
  // swinging heap); a leak of a couple of hundred bytes a board (a node, a label's text,
  // a recorded call) lifts it above this.
  EXPECT_LT(trend, 256.0) << "the heap grows with play";
}

}  // namespace
}  // namespace zuka
