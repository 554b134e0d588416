// zuka in the browser. main() only readies the runtime: browsers let a page make sound
// only from a gesture, so the page shows its own "tap to start" screen and calls
// zukaStart() from that first tap, which opens the sound, lays the game out for the
// frame the page chose and starts the launch sequence. From then on the page's animation
// frames run the game.

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "cards/Theme.h"
#include "globals/Layout.h"
#include "hosts/AnalyticsLog.h"
#include "hosts/Config.h"
#include "hosts/DesktopServices.h"
#include "hosts/Flags.h"
#include "hosts/FrameLog.h"
#include "hosts/RunningGame.h"
#include "hosts/TraceWriter.h"
#include "platform/core/Json.h"
#include "platform/sdl/BrowserPage.h"
#include "platform/sdl/Platform.h"
#include "platform/sdl/SdlAssets.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWebOpener.h"
#include "platform/sdl/SdlWindow.h"

namespace zuka {
namespace {

// Pictures are decoded ahead in an animation frame until this many seconds into it, half
// of a 60 Hz frame, the rest left to the browser.
constexpr double kDecodeWithin = 0.008;

// Character `i` of the browser's first language (navigator.languages, else
// navigator.language), a tag such as "pl-PL"; 0 past its end.
EM_JS(int, browserLanguageChar, (int i), {
  const first = String((navigator.languages && navigator.languages[0]) || navigator.language || "");
  return i < first.length ? first.charCodeAt(i) : 0;
});

// The browser's first language; a tag of more than ASCII or of 64 characters is none.
std::string browserLanguage() {
  std::string tag;
  for (int i = 0; i < 64; ++i) {
    const int c = browserLanguageChar(i);
    if (c == 0) return tag;
    if (c > 127) break;
    tag += static_cast<char>(c);
  }
  return {};
}

WindowOptions windowFor(int width, int height) {
  WindowOptions o;
  o.width = width;
  o.height = height;
  return o;
}

// Everything the game needs, made at the first tap and kept for the page's lifetime.
struct BrowserGame {
  BrowserGame(int width, int height)
      : window(windowFor(width, height), diagnostics),
        director(window.frameSize()),
        assets(platformAssetFolder({}), diagnostics),
        audio(platformAssetFolder({}), diagnostics),
        store(diagnostics),
        web(diagnostics),
        host("", clock, diagnostics) {}

  PlatformDiagnostics diagnostics;
  SdlWindow window;
  Director director;
  SdlAssets assets;
  SdlAudio audio;
  BrowserSettingsStore store;
  SdlWebOpener web;
  SystemClock clock;
  SystemRandom random;
  AnalyticsLog host;                   // analytics events go nowhere in the page
  std::optional<FrameLog> frameLog;    // to the console
  std::optional<RunningGame> running;  // once the window is open
  std::string answer;                  // the last reply of a debug hook, valid until the next call
};

BrowserGame* game = nullptr;  // lives until the page is closed

}  // namespace
}  // namespace zuka

using zuka::game;

// Starts the game in a frame of `width` x `height` page points (the page has sized the
// canvas to it); with `demoSeed` 0 or above the demo plays it (the page's "?demo"); with
// `pairs` above 0 it opens a board of that many pairs of theme `theme` at once, as
// `--start game` does (the page's "?pairs=N&theme=K"). `pictureScale` (1, 2 or 3) is the
// density of the one picture set the page fetched into the asset folder. With
// `frameLog` 1 each drawn frame is a JSON line on the console, as `--frame-log` writes
// them. 1 if it is running, 0 if the window could not open (the warning says why). Only
// the first call starts anything; later ones say how it went.
extern "C" EMSCRIPTEN_KEEPALIVE int zukaStart(int width, int height, int demoSeed, int pairs, int theme,
                                              int pictureScale, int frameLog) {
  if (game) return game->window.isOpen() ? 1 : 0;
  if (width <= 0 || height <= 0) return 0;
  game = new zuka::BrowserGame(width, height);
  if (!game->window.isOpen()) return 0;
  game->assets.setKeepPixels(false);
  game->assets.setFolderPictureScale(pictureScale);
  // The page has one thread: pictures are decoded in the time its frames leave, so that
  // a screen being built (the menu, read ahead during the loading screen) does not wait.
  game->assets.decodeBetweenFrames();
  zuka::RunOptions run;
  if (pairs != 0) {
    if (zuka::isPairsChoice(pairs) && zuka::isThemeChoice(theme)) {
      run.pairs = pairs;
      run.theme = theme;
    } else {
      game->diagnostics.warn("a board needs pairs=2, 4, ..., 18 and theme=0 to " +
                             std::to_string(zuka::themes().size() - 1) + "; the menu opens instead");
    }
  }
  if (demoSeed >= 0) run.demoSeed = static_cast<std::uint32_t>(demoSeed);
  if (frameLog) run.frameLog = &game->frameLog.emplace(stdout);
  run.locale = zuka::browserLanguage();
  zuka::BrowserGame& g = *game;
  zuka::RunningGame& running = g.running.emplace(
      g.director, zuka::ServiceSet{g.audio, g.store, g.web, g.clock, g.random, g.host, g.assets, g.diagnostics},
      zuka::desktopConfig(), g.assets, run);
  zuka::WindowCallbacks callbacks = running.windowCallbacks(g.audio);
  callbacks.spare = [&g](double seconds, bool drew) { g.assets.decodeAhead(zuka::kDecodeWithin - seconds, !drew); };
  g.window.setCallbacks(std::move(callbacks));
  running.launch();
  g.window.run(g.director);
  return 1;
}

// The frame for a page of `width` x `height` points, as "[w,h]": the same portrait
// frame a desktop window gets. The page sizes its canvas to it before zukaStart.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zukaPortraitFrame(int width, int height) {
  static char answer[48];
  const zuka::Size f =
      zuka::portraitFrame({static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))});
  std::snprintf(answer, sizeof answer, "[%d,%d]", static_cast<int>(f.width), static_cast<int>(f.height));
  return answer;
}

// Debug hooks for the page's tests, read-only: the state the headless runner's `dump`
// writes, with the director's clock and whether the page is in the background, as one
// JSON object ("{}" before the start) ...
extern "C" EMSCRIPTEN_KEEPALIVE const char* zukaState() {
  if (!game || !game->running) return "{}";
  zuka::JsonWriter w;
  w.beginObject()
      .field("time", game->director.time())
      .field("background", game->window.isInBackground())
      .field("animating", game->director.isAnimating());
  zuka::writeStateFields(w, game->director, game->running->app().values());
  w.endObject();
  game->answer = w.take();
  return game->answer.c_str();
}

// ... and a world point as a pixel of the frame, "[x,y]" from its top left corner.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zukaFramePoint(float x, float y) {
  if (!game) return "[]";
  const zuka::Vec2 p = game->director.worldToFrame({x, y});
  char buf[64];
  std::snprintf(buf, sizeof buf, "[%.2f,%.2f]", static_cast<double>(p.x), static_cast<double>(p.y));
  game->answer = buf;
  return game->answer.c_str();
}

// ... and what the frames have cost since the last reset (`reset` 1 starts again after
// answering): {"frames","meanMs","worstMs","firstShownAtMs"}, times in milliseconds,
// the first picture's on the page's clock (performance.now()).
extern "C" EMSCRIPTEN_KEEPALIVE const char* zukaFrameCost(int reset) {
  if (!game) return "{}";
  const zuka::SdlWindow::FrameCost& c = game->window.frameCost();
  zuka::JsonWriter w;
  w.beginObject()
      .field("frames", c.frames)
      .field("meanMs", c.frames > 0 ? c.totalMs / c.frames : 0.0)
      .field("worstMs", c.worstMs)
      .field("firstShownAtMs", c.firstShownAtMs)
      .endObject();
  game->answer = w.take();
  if (reset) game->window.resetFrameCost();
  return game->answer.c_str();
}

int main() { return 0; }
