#pragma once
// The game's one door to the host: analytics events go out through the host-call
// service, and the scenes read the millisecond clock here. A singleton, created on
// first use and never destroyed, as the host's callbacks may arrive at any time.
//
// The application binds it to its services at launch. Until then (and after unbind)
// host calls are skipped, the clock is the system's wall clock and the volume callbacks
// do nothing. Analytics and the clock belong to the frame-loop thread; the three volume
// callbacks below may come on any thread: they reach only atomics (the bound audio
// service and music level pointers, the music level itself and the audio service's
// volumes), so they need no lock and put none on the frame loop.

#include <atomic>
#include <cstdint>
#include <string>

#include "globals/ProcessValues.h"
#include "platform/core/Services.h"

namespace zuka {

struct AppConfig;

class HelperClass {
 public:
  // The one instance; safe from any thread.
  static HelperClass& getInstance();

  // Points the bridge at the application's services; they must outlive the binding
  // (until the next bind or unbind). Frame-loop thread.
  void bind(HostCalls& host, Clock& clock, Audio& audio, const ProcessValues& values, const AppConfig& config);
  // Forgets the services, e.g. before a test's fakes go away.
  void unbind();

  // Sends one analytics event to the host's analytics class; returns when the host has
  // handled it, or at once if the class or method is missing.
  void addAnalyticsData1(const std::string& event, const std::string& screen, const std::string& description);
  // Wall-clock milliseconds since 1970-01-01 UTC (virtual in tests and headless runs).
  std::int64_t getCurrentTime1() const;

  // What the host's callbacks act on; null while unbound. Any thread.
  Audio* audio() const { return audio_.load(std::memory_order_acquire); }
  const std::atomic<float>* musicLevel() const { return musicLevel_.load(std::memory_order_acquire); }

 private:
  HelperClass() = default;

  HostCalls* host_ = nullptr;
  Clock* clock_ = nullptr;
  std::string analyticsClass_;
  std::atomic<Audio*> audio_{nullptr};
  std::atomic<const std::atomic<float>*> musicLevel_{nullptr};
};

// The host's callbacks, callable from any thread. They set the audio volumes only and
// never change the levels or the store; the player's levels return with the next
// foreground, main-menu entry or slider move.
// Music 0 and effects 0.001.
void volumeOff();
// Music 0.1 and effects 1.0, unless the music level is 0 (then nothing).
void volumeOn();
// The host's share flow has ended: the same as volumeOn.
void saveShareCallback();

}  // namespace zuka
