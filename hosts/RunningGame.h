#pragma once
// One running game, put together the same way by every host: the desktop window, the
// headless runner and the browser page. It is the application object on the host's
// director, services and configuration, with what a run may ask for on top: a board
// opened at once in place of the loading screen and the menu, the demo player, and a
// trace that follows the screens. The host makes the backends (a window or none, the
// settings file, sound, pictures) and owns the frame loop; it calls launch() once and
// beforeFrame() before every step of the director. Everything the host hands in must
// outlive the game. Frame-loop thread only.

#include <cstdint>
#include <optional>

#include "app/Application.h"
#include "hosts/DemoPlayer.h"
#include "hosts/Flags.h"
#include "hosts/FrameLog.h"
#include "hosts/TraceWriter.h"
#include "platform/sdl/SdlAssets.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"

namespace zuka {

struct RunOptions {
  // A board of `pairs` pairs (2, 4, ..., 18) of theme `theme` as the first screen; 0: the
  // loading screen, as a player's run starts.
  int pairs = 0;
  int theme = 0;
  // The demo plays the game, its choices drawn from this seed.
  std::optional<std::uint32_t> demoSeed;
  // Screen changes and the input switch go here as they happen, from now until the game
  // ends; null: no trace.
  TraceWriter* trace = nullptr;
  // Every frame a window draws gets a line here; null: no frame log.
  FrameLog* frameLog = nullptr;
  // The system's locale or language tag, whose language a first launch stores; empty or
  // one the game does not speak: English.
  std::string locale;
};

// What the command line's flags ask of a run: `--start game --pairs N --theme K`, and
// `--demo` with `--seed`, `--locale`; the trace and the frame log are the host's to open.
RunOptions runOptions(const Options& flags, TraceWriter* trace, FrameLog* frameLog = nullptr);

class RunningGame {
 public:
  // `services.assets` is `assets`, which also renders the text.
  RunningGame(Director& director, ServiceSet services, AppConfig config, SdlAssets& assets, RunOptions options);
  ~RunningGame();
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  // Text drawn for the director's frame, then the launch sequence; once.
  void launch();
  // Before each step of the director, `now` being the time the host's loop counts: the
  // demo's touches, if it plays.
  void beforeFrame(double now);
  // A window's turning points for this game: the background, the foreground, before each
  // frame the mixer's own work and the demo, and after a frame that drew the frame log.
  WindowCallbacks windowCallbacks(SdlAudio& audio);
  // A `state` line on the trace; nothing without one.
  void writeState();

  Application& app() { return app_; }
  Director& director() { return director_; }
  const DemoPlayer* demo() const { return demo_ ? &*demo_ : nullptr; }

 private:
  Director& director_;
  SdlAssets& assets_;
  RunOptions options_;
  Application app_;
  std::optional<DemoPlayer> demo_;
};

}  // namespace zuka
