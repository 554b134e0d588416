// The host's callbacks on a thread of their own while the frame loop runs and the
// player changes levels. Under ThreadSanitizer this is the proof that they share no
// unguarded data with the frame loop; without it, that no volume is ever torn.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "bridge/HelperClass.h"
#include "globals/AudioLevels.h"
#include "globals/SceneContext.h"
#include "platform/core/Action.h"
#include "platform/core/Scene.h"
#include "platform/testing/Harness.h"

namespace zuka {
namespace {

bool isOneOf(float v, std::initializer_list<float> allowed) {
  for (float a : allowed)
    if (v == a) return true;
  return false;
}

TEST(CallbackThreadTest, HostCallbacksRunBesideTheFrameLoop) {
  testing::Harness h;
  ProcessValues values;
  AppConfig config;
  AudioLevels levels(values, h.store, h.audio);
  HelperClass::getInstance().bind(h.host, h.clock, h.audio, values, config);

  auto scene = std::make_unique<Scene>();
  Node* spinner = scene->addChild(std::make_unique<Node>());
  spinner->runAction(act::repeatForever(act::rotateBy(1, 360)));
  h.director.runWithScene(std::move(scene));

  std::atomic<bool> started{false}, done{false};
  std::atomic<int> calls{0};
  std::thread host([&] {
    started = true;
    // Bounded, so that a hung frame loop cannot hang the test.
    for (int i = 0; i < 5'000'000 && !done.load(); ++i) {
      switch (i % 3) {
        case 0: volumeOff(); break;
        case 1: volumeOn(); break;
        default: saveShareCallback(); break;
      }
      calls.fetch_add(1, std::memory_order_relaxed);
    }
  });
  while (!started.load()) std::this_thread::yield();

  for (int frame = 0; frame < 600; ++frame) {
    h.stepFrames(1);
    const float level = frame % 3 == 0 ? 0.0f : 0.4f;
    levels.setMusicStatus(level);
    levels.setSoundStatus(level);
    HelperClass::getInstance().addAnalyticsData1("StartPlaying", "GameScene", "beside the callbacks");
    EXPECT_TRUE(isOneOf(h.audio.musicVolume(), {0.0f, 0.1f, 0.4f})) << h.audio.musicVolume();
    EXPECT_TRUE(isOneOf(h.audio.effectsVolume(), {0.001f, 1.0f, 0.4f})) << h.audio.effectsVolume();
  }
  done = true;
  host.join();
  EXPECT_GT(calls.load(), 0);

  levels.loadLevels(false);
  EXPECT_EQ(h.audio.musicVolume(), 0.4f);
  EXPECT_EQ(h.audio.effectsVolume(), 0.4f);
  EXPECT_EQ(h.host.calls().size(), 600u);
  HelperClass::getInstance().unbind();
}

}  // namespace
}  // namespace zuka
