#include "hosts/WindowHost.h"

#include <cstdio>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <optional>

#include "globals/Layout.h"
#include "hosts/AnalyticsLog.h"
#include "hosts/Config.h"
#include "hosts/DesktopServices.h"
#include "hosts/Flags.h"
#include "hosts/FrameLog.h"
#include "hosts/RunningGame.h"
#include "hosts/TraceWriter.h"
#include "platform/sdl/FileSettingsStore.h"
#include "platform/sdl/Platform.h"
#include "platform/sdl/SdlAssets.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWebOpener.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TerminationWatch.h"

namespace zuka {

namespace {
// Two threads read a screen's pictures while the loop runs on a third core, or shares one.
constexpr int kDecodingThreads = 2;
// The menu's pictures (2.7 MiB of backdrop at the default window's size, 3 MiB of the
// rest), a board's and the next board's new cards (1.6 MiB for a whole theme): less, and
// the backdrop, asked for first, leaves during each board and must be read again, late,
// in the fade back to the menu.
constexpr std::size_t kRecentPictures = std::size_t{8} << 20;
#ifdef __GLIBC__
// A card's picture is 66 KiB of pixels, its back 108 KiB, a spoken name 200 to 400 KiB.
constexpr int kOwnMappingBytes = 64 << 10;
#endif
}  // namespace

int runWindow(const Options& options, const std::string& assetFolder) {
#ifdef __GLIBC__
  // Pictures' pixels and sounds come and go in blocks of 64 KiB to megabytes, some freed
  // on other threads than the decoding ones: mapped apart and returned to the system when
  // freed, they do not stay in the process's heaps after them (kept there, the heaps grew
  // by 2 MiB in a 90 s demo).
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
  // First, so that it outlives everything below: SIGTERM ends the game even while a
  // decoder or a write keeps the loop or its end from coming back.
  TerminationWatch signals;
  PlatformDiagnostics diagnostics;
  const bool named = !options.config.empty();
  ConfigResult loaded = loadConfig(named ? options.config : defaultConfigPath(), named, desktopConfig());
  for (const std::string& w : loaded.warnings) diagnostics.warn(w);
  const AppConfig& config = loaded.config;
  WindowOptions windowOptions;
  windowOptions.fullscreen = options.fullscreen;
  windowOptions.title = config.viewTitle;
  windowOptions.resizable = true;
  windowOptions.fitDisplay = options.window.width <= 0;
  if (!windowOptions.fitDisplay) {
    windowOptions.width = static_cast<int>(options.window.width);
    windowOptions.height = static_cast<int>(options.window.height);
  }
  windowOptions.iconFile = assetFolder + "/zuka-icon-128.png";
  // Opening an output empties it: none may be the settings file, the configuration or
  // another output, and the frame log, written every frame, not a picture or sound.
  const std::string storePath = options.store.empty() ? platformSettingsPath(diagnostics) : options.store;
  std::string clash = pathClash(
      {{"--store", storePath}, {"--config", named ? options.config : defaultConfigPath()}},
      {{"--trace", options.trace}, {"--analytics-log", options.analyticsLog}, {"--frame-log", options.frameLog}});
  if (clash.empty()) clash = outputInFolder({"--frame-log", options.frameLog}, {"the asset folder", assetFolder});
  if (!clash.empty()) {
    std::fprintf(stderr, "zuka: %s; the game did not start\n", clash.c_str());
    return 2;
  }
  std::string renderer = options.renderer;
  if (const char* env = std::getenv("ZUKA_RENDERER"); renderer.empty() && env) renderer = env;
  if (renderer == "software") windowOptions.renderer = RendererChoice::Software;
  if (renderer == "gpu") windowOptions.renderer = RendererChoice::Gpu;
  if (!renderer.empty() && renderer != "auto" && renderer != "software" && renderer != "gpu")
    diagnostics.warn("ZUKA_RENDERER=" + renderer + " is not auto, software or gpu; the renderer is chosen as for auto");
  SdlWindow window(windowOptions, diagnostics);
  if (!window.isOpen()) return 1;

  // A wide window or screen shows the game in a portrait frame of its height, centred.
  Director director(portraitFrame(window.frameSize()));
  SdlAssets assets(assetFolder, diagnostics);
  assets.setKeepPixels(false);  // only the window draws: each picture is kept once, by it
  // Pictures are decoded off the frame loop, and those of the last screens stay a while.
  assets.decodeOnThreads(kDecodingThreads);
  assets.setRecentPictureBudget(kRecentPictures);
  SdlAudio audio(assetFolder, diagnostics);
  FileSettingsStore store(storePath, diagnostics);
  // A save waits for the disk; the frame that builds the menu saves twice.
  store.writeOnThread();
  SdlWebOpener web(diagnostics);
  SystemClock clock;
  SystemRandom random;
  AnalyticsLog host(options.analyticsLog, clock, diagnostics);

  std::optional<FrameLog> frameLog;
  if (!options.frameLog.empty()) frameLog.emplace(options.frameLog, diagnostics);
  // A trace of a window's run: screen changes and the input switch as they happen, and
  // the state at launch and at the end.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> traceFile(nullptr, &std::fclose);
  std::optional<TraceWriter> trace;
  bool traceRefused = false;
  if (!options.trace.empty()) {
    traceFile.reset(options.trace == "-" ? nullptr : std::fopen(options.trace.c_str(), "wb"));
    // Line by line, so that whoever drives the window can follow what the game has taken in.
    if (traceFile) std::setvbuf(traceFile.get(), nullptr, _IOLBF, BUFSIZ);
    std::FILE* out = options.trace == "-" ? stdout : traceFile.get();
    if (!out) {
      traceRefused = true;
      diagnostics.warn("the trace " + options.trace + " cannot be written");
    } else {
      trace.emplace(out, director);
    }
  }

  RunOptions run = runOptions(options, trace ? &*trace : nullptr, frameLog ? &*frameLog : nullptr);
  if (run.locale.empty()) run.locale = desktopLocale();
  RunningGame game(director, {audio, store, web, clock, random, host, assets, diagnostics}, config, assets, run);
  WindowCallbacks callbacks = game.windowCallbacks(audio);
  callbacks.frame = [frame = std::move(callbacks.frame), &store] {
    if (frame) frame();
    store.takeFinishedWrites();  // a failed save is said while the game runs
  };
  window.setCallbacks(std::move(callbacks));
  game.launch();
  if (trace) {
    game.writeState();
    trace->flush();  // readable while the window runs
  }
  window.run(director);
  store.waitForWrites();  // what the player chose last is in the file before the game ends
  bool written = !traceRefused;
  if (trace) {
    game.writeState();
    written = trace->flush();
    if (traceFile && std::fclose(traceFile.release()) != 0) written = false;
    if (!written) diagnostics.warn("the trace " + options.trace + " could not be written in full");
  }
  // An output that did not reach its file fails the run.
  const bool logged = host.close();
  const bool framesLogged = !frameLog || frameLog->close();
  return logged && framesLogged && written ? 0 : 1;
}

}  // namespace zuka
