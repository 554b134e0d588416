// The host's three callbacks arrive on a thread of the host's choosing while boards are
// played on the frame loop. Run under ThreadSanitizer (reliability/run-tsan) this shows
// any race; in the other builds it checks that the game plays on undisturbed.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/Application.h"
#include "bridge/HelperClass.h"
#include "hosts/DemoPlayer.h"
#include "platform/testing/Harness.h"

namespace zuka {
namespace {

TEST(CallbackThreadsTest, CallbacksFromAnotherThreadWhileBoardsArePlayed) {
  testing::Harness h({640, 1136}, 3);
  for (int i = 1; i <= 4; ++i) h.assets.setSize("tyl_karty" + std::to_string(i) + ".png", {150, 186});
  {
    Application app(h.director, h.services(), AppConfig{});
    app.applicationDidFinishLaunching();
    DemoPlayer player(h.director, app.values(), 3);
    std::atomic<bool> done{false};
    std::atomic<long> calls{0};
    std::thread host([&] {
      for (unsigned i = 0; !done.load(std::memory_order_relaxed); ++i) {
        switch (i % 3) {
          case 0: volumeOff(); break;
          case 1: volumeOn(); break;
          default: saveShareCallback(); break;
        }
        calls.fetch_add(1, std::memory_order_relaxed);
        if (i % 64 == 0) std::this_thread::yield();
      }
    });
    // The boards must be played while the callbacks come, however the threads are
    // scheduled on a busy machine.
    while (calls.load(std::memory_order_relaxed) == 0) std::this_thread::yield();
    for (int f = 0; f < 60 * 240 && player.boardsFinished() < 4; ++f) {
      player.beforeFrame(h.director.time());
      h.stepFrames(1);
      if (f % 600 == 300) app.applicationDidEnterBackground();
      if (f % 600 == 330) app.applicationWillEnterForeground();
    }
    done = true;
    host.join();
    EXPECT_GE(player.boardsFinished(), 2);
    EXPECT_GT(calls.load(), 0);
    const float music = h.audio.musicVolume(), effects = h.audio.effectsVolume();
    EXPECT_TRUE(music >= 0 && music <= 1 && effects >= 0 && effects <= 1);
  }
  // The application unbinds the bridge as it goes: a late callback must find nothing.
  volumeOn();
}

}  // namespace
}  // namespace zuka
