#pragma once
// The small services of a game in a window that need no backend of their own: the wall
// clock, the random source and warnings where the platform shows them.

#include <chrono>
#include <random>
#include <set>

#include "platform/core/Services.h"
#include "platform/sdl/Platform.h"

namespace zuka {

class SystemClock : public Clock {
 public:
  std::int64_t nowMilliseconds() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
};

class SystemRandom : public RandomSource {
 public:
  SystemRandom() : engine_(std::random_device{}()) {}
  std::uint32_t next() override { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
};

class PlatformDiagnostics : public Diagnostics {
 public:
  void warn(const std::string& message) override {
    // The same problem is reported once; a missing file must not flood the terminal.
    if (seen_.insert(message).second) platformWriteDiagnostic("zuka: warning: " + message);
  }

 private:
  std::set<std::string> seen_;
};

}  // namespace zuka
