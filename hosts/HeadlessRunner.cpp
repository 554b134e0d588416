#include "hosts/HeadlessRunner.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>

#include "hosts/Config.h"
#include "hosts/Flags.h"
#include "hosts/HostCallbacks.h"
#include "hosts/RunningGame.h"
#include "hosts/Script.h"
#include "hosts/TraceWriter.h"
#include "platform/core/Json.h"
#include "platform/core/TouchFeed.h"
#include "platform/sdl/FileSettingsStore.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlAssets.h"
#include "platform/testing/Recorders.h"

namespace zuka {

namespace {

// Every picture of the game, decoded, fits (22 MiB): no file is read twice.
constexpr std::size_t kHeadlessPictureBudget = std::size_t{32} << 20;

// The real settings file, with every write and flush in the trace.
class TracedFileStore : public FileSettingsStore, public testing::Traced {
 public:
  using FileSettingsStore::FileSettingsStore;
  void flush() override {
    FileSettingsStore::flush();
    if (trace_) trace_->event("flush", [](JsonWriter&) {});
  }

 protected:
  void written(const std::string& key, const SettingValue& value) override {
    if (trace_)
      trace_->event("store", [&](JsonWriter& w) {
        w.key("key").value(key).key("value");
        testing::writeSettingValue(w, value);
      });
  }
};

// Host calls go nowhere here; analytics events are traced.
class TracedHostCalls : public testing::RecordingHostCalls {
 public:
  void callStatic(const std::string& className, const std::string& method, const std::string& signature,
                  const std::vector<std::string>& args) override {
    RecordingHostCalls::callStatic(className, method, signature, args);
    if (trace_ && method == "addAnalyticsData1" && args.size() == 3)
      trace_->event("analytics", [&](JsonWriter& w) {
        w.field("event", args[0]).field("screen", args[1]).field("description", args[2]);
      });
  }
};

// The script's text; nothing, with `why`, when it cannot be read. A pipe is fine (a
// script may come from another program); a folder is refused, or it would read as an
// empty script and run as one.
std::optional<std::string> readScript(const std::string& path, std::string& why) {
  if (path.empty()) return std::string{};
  std::stringstream text;
  if (path == "-") {
    text << std::cin.rdbuf();
  } else {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
      why = "it is a folder";
      return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      why = std::strerror(errno);
      return std::nullopt;
    }
    text << in.rdbuf();
    if (in.bad()) {
      why = "it could not be read to its end";
      return std::nullopt;
    }
  }
  return text.str();
}

// A settings file of its own in a new temporary folder, removed when the run ends.
struct TemporaryStore {
  std::filesystem::path folder;
  std::string path;
  TemporaryStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zuka-store-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
      folder = pattern;
      path = (folder / "settings.xml").string();
    }
  }
  ~TemporaryStore() {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }
};

}  // namespace

int runHeadless(const Options& options, const std::string& assetFolder) {
  std::string error;
  const std::optional<std::string> scriptText = readScript(options.script, error);
  if (!scriptText) {
    std::cerr << "zuka: cannot read the script " << options.script << " (" << error << ")\n";
    return 2;
  }
  const std::string scriptName = options.script == "-" ? std::string("standard input") : options.script;
  const auto script = parseScript(*scriptText, error);
  if (!script) {
    std::cerr << "zuka: " << scriptName << ", " << error << "\n";
    return 2;
  }
  // Opening an output empties it: none may be an input, and no snapshot may land
  // outside its folders or on a file that is not one.
  TemporaryStore temporary;
  const std::string storePath = options.store.empty() ? temporary.path : options.store;
  std::vector<NamedPath> protectedPaths = {
      {"--store", storePath}, {"--config", options.config}, {"--script", options.script}};
  if (const std::string clash = pathClash(protectedPaths, {{"--trace", options.trace}}); !clash.empty()) {
    std::cerr << "zuka: " << clash << "; nothing was run\n";
    return 2;
  }
  protectedPaths.push_back({"--trace", options.trace});
  auto shotProblem = [&](const std::string& path) {
    const std::string clash = pathClash(protectedPaths, {{"the shot " + path, path}});
    return clash.empty() ? shotPathProblem(path, options.shots) : clash;
  };
  for (const ScriptCommand& c : *script) {
    if (c.kind != ScriptCommand::Kind::Shot) continue;
    if (const std::string why = shotProblem(c.argument); !why.empty()) {
      std::cerr << "zuka: " << scriptName << ", line " << c.line << ": the shot " << c.argument
                << " is refused: " << why << "\n";
      return 2;
    }
  }

  std::FILE* out = stdout;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(nullptr, &std::fclose);
  if (!options.trace.empty() && options.trace != "-") {
    file.reset(std::fopen(options.trace.c_str(), "wb"));
    if (!file) {
      std::cerr << "zuka: cannot write the trace " << options.trace << "\n";
      return 1;
    }
    out = file.get();
  }

  Director director(options.frame);
  TraceWriter trace(out, director);

  testing::RecordingDiagnostics diagnostics;
  diagnostics.setTrace(&trace);
  TracedFileStore store(storePath, diagnostics);
  store.setTrace(&trace);
  testing::RecordingAudio audio;
  audio.setTrace(&trace);
  testing::RecordingWebOpener web;
  web.setTrace(&trace);
  TracedHostCalls host;
  host.setTrace(&trace);
  testing::VirtualClock clock(director);
  testing::SeededRandom random(options.seed);
  SdlAssets assets(assetFolder, diagnostics);
  // Runs are for speed, not for a player's memory: every picture may stay read.
  assets.setRecentPictureBudget(kHeadlessPictureBudget);

  // Only a configuration named on the command line counts: a headless run must not
  // depend on the files of the user who runs it.
  ConfigResult config = loadConfig(options.config, true);
  for (const std::string& w : config.warnings) diagnostics.warn(w);
  RunningGame game(director, {audio, store, web, clock, random, host, assets, diagnostics}, config.config, assets,
                   runOptions(options, &trace));
  game.launch();

  std::unique_ptr<OffscreenRenderer> camera;
  DrawList list;
  bool shotFailed = false;
  auto shoot = [&](const std::string& path) {
    // Looked at again when it is written: a file may have come there meanwhile.
    if (const std::string why = shotProblem(path); !why.empty()) {
      diagnostics.warn("snapshot " + path + " was not written: " + why);
      shotFailed = true;
      return;
    }
    if (!camera)
      camera = std::make_unique<OffscreenRenderer>(static_cast<int>(options.frame.width),
                                                   static_cast<int>(options.frame.height), diagnostics);
    director.buildDrawList(list);
    camera->render(list, director);
    if (camera->savePng(path))
      trace.event("shot", [&](JsonWriter& w) { w.field("file", path); });
    else
      shotFailed = true;
  };
  if (!options.shots.empty()) {
    std::error_code ignored;
    std::filesystem::create_directories(options.shots, ignored);
  }

  const double frame = 1.0 / 60.0;
  const double never = std::numeric_limits<double>::infinity();
  const double until = options.until     ? *options.until
                       : options.demo    ? never
                       : script->empty() ? 1.0
                                         : script->back().time + 1.0;
  int shots = 0;
  std::size_t next = 0;
  // The script's fingers reach the game as the window's do; a tap is finger 0 down, and
  // up a frame later.
  TouchFeed feed(director);
  long long tapUpFrame = -1;
  long long enterUpFrame = -1;
  Vec2 tapPoint;
  bool quit = false;
  for (long long f = 0; !quit; ++f) {
    const double now = static_cast<double>(f) * frame;
    if (now > until + 1e-9) break;
    if (f == tapUpFrame) feed.up(0, tapPoint);
    if (f == enterUpFrame) director.releaseFocused();
    while (!quit && next < script->size() && (*script)[next].time <= now + 1e-9) {
      const ScriptCommand& c = (*script)[next++];
      using K = ScriptCommand::Kind;
      switch (c.kind) {
        case K::Tap:
          // A tap while finger 0 is down (a second tap in the same frame) is dropped.
          if (feed.down(0, c.point)) {
            tapPoint = c.point;
            tapUpFrame = f + 1;
          }
          break;
        case K::Down: feed.down(c.finger, c.point); break;
        case K::Move: feed.move(c.finger, c.point); break;
        case K::Up: feed.up(c.finger, c.point); break;
        case K::Cancel: feed.cancel(c.finger); break;
        case K::Key:
          switch (c.key) {
            case ScriptKey::Back: director.dispatchKeyReleased(Key::Back); break;
            case ScriptKey::Left: director.moveFocus(FocusMove::Left); break;
            case ScriptKey::Right: director.moveFocus(FocusMove::Right); break;
            case ScriptKey::Up: director.moveFocus(FocusMove::Up); break;
            case ScriptKey::Down: director.moveFocus(FocusMove::Down); break;
            case ScriptKey::Tab: director.moveFocus(FocusMove::Next); break;
            case ScriptKey::ShiftTab: director.moveFocus(FocusMove::Previous); break;
            case ScriptKey::Enter:
              director.pressFocused();
              enterUpFrame = f + 1;
              break;
          }
          break;
        case K::KeyDown: director.pressFocused(); break;
        case K::KeyUp: director.releaseFocused(); break;
        case K::Background:
          // As a window that goes away: the fingers on it are cancelled first.
          feed.cancelAll();
          game.app().applicationDidEnterBackground();
          break;
        case K::Foreground: game.app().applicationWillEnterForeground(); break;
        case K::Host: callHostCallback(c.argument); break;
        case K::Dump: game.writeState(); break;
        case K::Shot: shoot(c.argument); break;
        case K::Quit: quit = true; break;
      }
    }
    if (quit || now >= until - 1e-9) break;
    game.beforeFrame(now);
    if (!options.shots.empty() && f % 300 == 0) {
      char name[32];
      std::snprintf(name, sizeof name, "shot-%04d.png", ++shots);
      shoot((std::filesystem::path(options.shots) / name).string());
    }
    director.step(frame);
  }
  // A trace or a snapshot that did not reach its file fails the run, so nobody mistakes
  // an empty trace for a quiet game.
  bool traced = trace.flush();
  if (file && std::fclose(file.release()) != 0 && traced) traced = false;
  if (!traced)
    std::cerr << "zuka: the trace " << (out == stdout ? std::string("on standard output") : options.trace)
              << " could not be written (" << (trace.failure().empty() ? std::strerror(errno) : trace.failure())
              << ")\n";
  if (shotFailed) std::cerr << "zuka: a snapshot could not be written (the warnings above say which)\n";
  return traced && !shotFailed ? 0 : 1;
}

}  // namespace zuka
