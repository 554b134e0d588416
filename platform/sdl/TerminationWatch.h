#pragma once
// Lets SIGTERM and SIGINT end the game whatever its frame loop is doing. A signal asks
// the window to close, as its close button does, so a loop that runs ends as usual and
// keeps what the player chose; if the process has not ended within a grace period (the
// loop is stuck in something that does not come back), or a second signal comes, the
// signal's default action ends it at once, as if the game had no handler. One at a time;
// made on the window's thread before the window is, so that SDL installs no handlers of
// its own.

namespace zuka {

class TerminationWatch {
 public:
  // Within a second of the signal, whatever the loop does.
  static constexpr int kGraceMs = 900;

  explicit TerminationWatch(int graceMs = kGraceMs);
  // The handlers that were there before come back.
  ~TerminationWatch();
  TerminationWatch(const TerminationWatch&) = delete;
  TerminationWatch& operator=(const TerminationWatch&) = delete;

  // False where there are no threads to watch from (then the signals act as before).
  bool isWatching() const { return thread_ != nullptr; }

 private:
  static int watch(void* self);
  int graceMs_;
  void* thread_ = nullptr;  // an SDL_Thread
};

}  // namespace zuka
