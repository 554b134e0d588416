// Engine frame costs: updating and listing a busy scene, and turning a full-screen
// draw list into pixels offscreen.
#include <benchmark/benchmark.h>

#include "platform/core/Action.h"
#include "platform/core/Director.h"
#include "platform/core/Sprite.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlAssets.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

// 300 sprites, each running a move, a scale and a turn in sequence, forever.
std::unique_ptr<Scene> busyScene(TexturePtr texture) {
  auto scene = std::make_unique<Scene>();
  for (int i = 0; i < 300; ++i) {
    Sprite* s = scene->addChild(std::make_unique<Sprite>(texture), i % 3);
    s->setPosition(static_cast<float>(20 + (i * 37) % 600), static_cast<float>(20 + (i * 53) % 1100));
    s->runAction(
        act::repeatForever(act::sequence(act::moveBy(0.5, {30, 10}), act::scaleTo(0.4, 1.3f), act::rotateBy(0.3, 90),
                                         act::moveBy(0.5, {-30, -10}), act::scaleTo(0.4, 1.0f))));
  }
  return scene;
}

void BM_UpdateAndDrawList300AnimatedSprites(benchmark::State& state) {
  Director director({640, 1136});
  director.setDesignResolution({640, 1136}, ResolutionPolicy::FixedWidth);
  director.runWithScene(busyScene(std::make_shared<Texture>("card.png", Size{128, 128})));
  DrawList list;
  for (auto _ : state) {
    director.step(1.0 / 60.0);
    director.buildDrawList(list);
    benchmark::DoNotOptimize(list.quads.data());
  }
  state.counters["quads"] = static_cast<double>(list.quads.size());
}
BENCHMARK(BM_UpdateAndDrawList300AnimatedSprites);
// Fixed iteration counts, so that instruction counts can be taken per frame.
BENCHMARK(BM_UpdateAndDrawList300AnimatedSprites)->Name("Fixed1000/UpdateAndDrawList300")->Iterations(1000);
BENCHMARK(BM_UpdateAndDrawList300AnimatedSprites)->Name("Fixed2000/UpdateAndDrawList300")->Iterations(2000);

void BM_RenderOffscreen640x1136(benchmark::State& state) {
  testing::RecordingDiagnostics diagnostics;
  SdlAssets assets("/nonexistent", diagnostics);  // a checker picture stands in
  Director director({640, 1136});
  director.setDesignResolution({640, 1136}, ResolutionPolicy::FixedWidth);
  director.runWithScene(busyScene(assets.texture("card.png")));
  director.step(0.7);
  DrawList list;
  director.buildDrawList(list);
  OffscreenRenderer camera(640, 1136, diagnostics);
  for (auto _ : state) camera.render(list, director);
  state.counters["quads"] = static_cast<double>(list.quads.size());
}
BENCHMARK(BM_RenderOffscreen640x1136)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuka

BENCHMARK_MAIN();
