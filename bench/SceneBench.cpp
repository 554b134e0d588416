// The game's own frames at the busiest moment of each screen, with the built pictures
// and a 405 x 720 frame as the default window has: one frame is a step of the director
// plus the draw list built from it, which is all the work the loop does before drawing.
// Each moment lasts only so long (stars land, strips stop), so the scene is built anew
// every kWindow frames, outside the timing and outside `measuredFrame`, the one function
// whose instructions bench/instructions counts.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "game/GameScene.h"
#include "loading/LoadingScreen.h"
#include "menus/MainScene.h"
#include "menus/SettingScene.h"
#include "platform/core/Slider.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "testbed/ScreenBed.h"

namespace zuka {
namespace {

constexpr Size kFrame{405, 720};
constexpr int kWindow = 20;

// Kept out of line so that callgrind can count exactly this.
__attribute__((noinline)) void measuredFrame(Director& director, DrawList& list) {
  director.step(1.0 / 60.0);
  director.buildDrawList(list);
}

std::unique_ptr<testing::ScreenBed> newBed() {
  if (!std::getenv("ZUKA_ASSET_DIR")) setenv("ZUKA_ASSET_DIR", ZUKA_BENCH_ASSET_DIR, 0);
  auto bed = std::make_unique<testing::ScreenBed>(kFrame);
  bed->useRealAssets();
  return bed;
}

// A bed at the moment `prepare` brings it to; `eachFrame` runs before each measured frame.
struct Moment {
  std::function<void(testing::ScreenBed&)> prepare;
  std::function<void(testing::ScreenBed&, int frame)> eachFrame;
};

void runMoment(benchmark::State& state, const Moment& moment) {
  // One bed for the whole run: each window opens its screen anew in it, with the
  // pictures already loaded, as a running game has them.
  std::unique_ptr<testing::ScreenBed> bed = newBed();
  DrawList list;
  int frame = kWindow;
  std::size_t quads = 0;
  for (auto _ : state) {
    if (frame == kWindow) {
      state.PauseTiming();
      moment.prepare(*bed);
      frame = 0;
      state.ResumeTiming();
    }
    if (moment.eachFrame) moment.eachFrame(*bed, frame);
    measuredFrame(bed->h.director, list);
    quads = list.quads.size();
    ++frame;
  }
  bed.reset();
  state.counters["quads"] = static_cast<double>(quads);
}

// The busiest board: 18 pairs, dealt, with three pairs' bursts (nine stars) just sent
// and the gift star starting to grow.
void openBusiestBoard(testing::ScreenBed& bed) {
  bed.values.currentPairsNumber = 18;
  bed.values.currentThemeNumber = 0;
  auto* game = bed.open<GameScene>();
  bed.h.stepSeconds(3);
  for (int i = 0; i < 3; ++i) game->showStars();
  game->addGiftStar();
}

// The busiest board's frames, the stars in flight.
void BM_GameBoardStarsAndGiftStar(benchmark::State& state) {
  runMoment(state, {[](testing::ScreenBed& bed) {
                      openBusiestBoard(bed);
                      bed.h.stepFrames(2);
                    },
                    nullptr});
}

// The first menu at its star burst (0.9 s), the strips already sliding in as if the
// child had tapped the title at once.
void BM_MenuIntroStarBurstAndStrips(benchmark::State& state) {
  runMoment(state, {[](testing::ScreenBed& bed) {
                      bed.values.enterAnimationShowed = false;
                      auto* menu = bed.open<MainScene>();
                      bed.h.stepSeconds(0.9 + 1.0 / 60.0);
                      menu->comeBackWithElements();
                      bed.h.stepFrames(2);
                    },
                    nullptr});
}

// The middle of the sound slider's knob on the settings screen, in the world.
Vec2 soundKnobCentre(const SettingScene& settings) {
  const Sprite& knob = settings.soundSlider()->knob();
  const Size s = knob.contentSize();
  return knob.convertToWorldSpace({s.width / 2, s.height / 2});
}

// The settings with the sound slider's knob dragged along, a little every frame.
void BM_SettingsSliderMoving(benchmark::State& state) {
  runMoment(state, {[](testing::ScreenBed& bed) {
                      auto* settings = bed.open<SettingScene>();
                      bed.h.stepSeconds(1);
                      bed.h.press(soundKnobCentre(*settings));
                    },
                    [](testing::ScreenBed& bed, int frame) {
                      auto* settings = dynamic_cast<SettingScene*>(bed.h.director.runningScene()->screen());
                      const Vec2 at = soundKnobCentre(*settings);
                      bed.h.moveTo({at.x + (frame < kWindow / 2 ? 4.0f : -4.0f), at.y});
                    }});
}

// The loading screen with the ball in flight between the letters.
void BM_LoadingMidLogo(benchmark::State& state) {
  runMoment(state, {[](testing::ScreenBed& bed) {
                      bed.open<LoadingScreen>();
                      bed.h.stepSeconds(1.2);
                    },
                    nullptr});
}

__attribute__((noinline)) void measuredDeal(BoardView& board, Node& layer) { board.putCards(layer); }

__attribute__((noinline)) std::unique_ptr<Scene> measuredNewScene(SceneContext& ctx) {
  return makeScreen<GameScene>(ctx);
}

// Dealing an 18-pair board: the cards chosen, shuffled and laid out on the game layer.
void BM_Deal18Pairs(benchmark::State& state) {
  auto bed = newBed();
  bed->values.currentPairsNumber = 18;
  auto* game = bed->open<GameScene>();
  for (auto _ : state) {
    state.PauseTiming();
    auto layer = std::make_unique<Node>();
    game->initLevelLogic();
    state.ResumeTiming();
    measuredDeal(game->boardView(), *layer);
    state.PauseTiming();
    layer.reset();  // taking the board away is not dealing
    state.ResumeTiming();
  }
}

// A whole new game scene with an 18-pair board while the previous board still shows, as
// the next board is made in play: its pictures are all at hand.
void BM_NewGameScene18Pairs(benchmark::State& state) {
  auto bed = newBed();
  bed->values.currentPairsNumber = 18;
  const auto previous = makeScreen<GameScene>(bed->ctx());
  for (auto _ : state) {
    auto scene = measuredNewScene(bed->ctx());
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}

// The same board when none of its pictures has been read yet, as the first board of a
// theme: reading and decoding them is most of it.
void BM_NewGameScene18PairsReadingPictures(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto bed = newBed();
    bed->values.currentPairsNumber = 18;
    state.ResumeTiming();
    auto scene = measuredNewScene(bed->ctx());
    state.PauseTiming();
    scene.reset();
    bed.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NewGameScene18PairsReadingPictures)->Unit(benchmark::kMillisecond);

// Drawing the busiest board's frame whole into a 405 x 720 picture (SDL's software
// renderer), as a full redraw would; the window redraws only what changed.
void BM_RenderGameBoardFrameWhole(benchmark::State& state) {
  auto bed = newBed();
  openBusiestBoard(*bed);
  bed->h.stepSeconds(0.3);
  DrawList list;
  bed->h.director.buildDrawList(list);
  OffscreenRenderer picture(static_cast<int>(kFrame.width), static_cast<int>(kFrame.height), bed->h.diagnostics);
  for (auto _ : state) picture.render(list, bed->h.director);
  state.counters["quads"] = static_cast<double>(list.quads.size());
}
BENCHMARK(BM_RenderGameBoardFrameWhole)->Unit(benchmark::kMillisecond);

// The menu after its intro drawn whole, as every frame of the turning backdrop was; with
// the argument 1 as the window's software framebuffer draws it (its big pictures drawn
// by the renderer itself).
void BM_RenderMenuFrameWhole(benchmark::State& state) {
  auto bed = newBed();
  bed->values.enterAnimationShowed = true;
  bed->open<MainScene>();
  bed->h.stepSeconds(1);
  DrawList list;
  OffscreenRenderer picture(static_cast<int>(kFrame.width), static_cast<int>(kFrame.height), bed->h.diagnostics);
  picture.setDrawsBigPicturesItself(state.range(0) == 1);
  for (auto _ : state) {
    state.PauseTiming();
    bed->h.stepFrames(1);
    bed->h.director.buildDrawList(list);
    state.ResumeTiming();
    picture.render(list, bed->h.director);
  }
  state.counters["quads"] = static_cast<double>(list.quads.size());
}
BENCHMARK(BM_RenderMenuFrameWhole)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Each also with a fixed count of iterations, for bench/instructions.
#define ZUKA_SCENE_BENCHMARK(fn, unit)     \
  BENCHMARK(fn)->MinTime(0.3)->Unit(unit); \
  BENCHMARK(fn)->Name("Count/" #fn)->Iterations(kCountedIterations)->Unit(unit)

constexpr int kCountedIterations = 200;
ZUKA_SCENE_BENCHMARK(BM_GameBoardStarsAndGiftStar, benchmark::kMicrosecond);
ZUKA_SCENE_BENCHMARK(BM_MenuIntroStarBurstAndStrips, benchmark::kMicrosecond);
ZUKA_SCENE_BENCHMARK(BM_SettingsSliderMoving, benchmark::kMicrosecond);
ZUKA_SCENE_BENCHMARK(BM_LoadingMidLogo, benchmark::kMicrosecond);
ZUKA_SCENE_BENCHMARK(BM_Deal18Pairs, benchmark::kMicrosecond);
ZUKA_SCENE_BENCHMARK(BM_NewGameScene18Pairs, benchmark::kMicrosecond);

}  // namespace
}  // namespace zuka

BENCHMARK_MAIN();
