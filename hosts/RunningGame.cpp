/*
 * Joins the application, the director and the extras a run asked for. The constructor attaches the
 * trace and the demo player, launch() starts the screens, and from then on the host's loop calls
 * in, directly or through windowCallbacks().
 */
#include "hosts/RunningGame.h"

#include <utility>

#include "globals/Layout.h"

namespace zuka {

RunOptions runOptions(const Options& flags, TraceWriter* trace, FrameLog* frameLog) {
  RunOptions run;
  // The flags hold 2 pairs by default, so copying them without this test would always open a
  // board; run.pairs stays 0 instead.
  if (flags.start == "game") {
    run.pairs = flags.pairs;
    run.theme = flags.theme;
  }
  if (flags.demo) run.demoSeed = flags.seed;
  run.trace = trace;
  run.frameLog = frameLog;
  run.locale = flags.locale;
  return run;
}

RunningGame::RunningGame(Director& director, ServiceSet services, AppConfig config, SdlAssets& assets,
                         RunOptions options)
    : director_(director), assets_(assets), options_(options), app_(director, services, std::move(config)) {
  if (options_.trace) director_.setObserver(options_.trace);
  if (options_.demoSeed) demo_.emplace(director_, app_.values(), *options_.demoSeed);
}

RunningGame::~RunningGame() {
  // The director outlives the game and must not keep the observer.
  if (options_.trace) director_.setObserver(nullptr);
}

void RunningGame::launch() {
  // The layout and the text's density follow the frame the game has at launch.
  assets_.setTextScale(frameScaleFor(director_.frameSize()));
  // Board and locale are set before applicationDidFinishLaunching() begins the launch sequence.
  if (options_.pairs != 0) app_.startWithBoard(options_.pairs, options_.theme);
  app_.useSystemLocale(options_.locale);
  app_.applicationDidFinishLaunching();
}

void RunningGame::beforeFrame(double now) {
  if (demo_) demo_->beforeFrame(now);
}

WindowCallbacks RunningGame::windowCallbacks(SdlAudio& audio) {
  // The lambdas hold this and a reference to audio, so both must outlive the callbacks' use.
  return {[this] { app_.applicationDidEnterBackground(); },
          [this] { app_.applicationWillEnterForeground(); },
          nullptr,
          [this, &audio] {
            audio.update();
            beforeFrame(director_.time());
          },
          [this](const FrameReport& frame) {
            if (options_.frameLog) options_.frameLog->write(director_, frame, assets_.decodeSeconds());
          },
          nullptr};
}

void RunningGame::writeState() {
  if (options_.trace) options_.trace->state(app_.values());
}

}  // namespace zuka
