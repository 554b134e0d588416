#pragma once
// The headless runner's trace: one JSON object a line, each starting with "t" (virtual
// seconds since launch, three decimals) and "ev". It hears the director (scene
// replacements, the input switch) and the recording services.

#include <cstdio>
#include <string>

#include "globals/ProcessValues.h"
#include "platform/core/Director.h"
#include "platform/testing/Trace.h"

namespace zuka {

class TraceWriter : public testing::TraceSink, public DirectorObserver {
 public:
  // Writes to `out`, which the caller keeps open; times come from `director`.
  TraceWriter(std::FILE* out, const Director& director) : out_(out), director_(director) {}

  // Flushes what is written so far; false once any write has failed (a full disk).
  bool flush();
  // Why the first write failed; empty while none has.
  const std::string& failure() const { return failure_; }

  void event(std::string_view kind, const std::function<void(JsonWriter&)>& fields) override;

  // A `state` line: the running screen, every process-wide value and the screen's own
  // fields.
  void state(const ProcessValues& values);

  void replaceRequested(const Scene& next, double fadeSeconds) override;
  void sceneRunning(const Scene& scene) override;
  void inputEnabledChanged(bool enabled) override;
  void focusChanged(const Scene& scene, const TouchTarget& target) override;

 private:
  void failed();

  std::FILE* out_;
  const Director& director_;
  std::string failure_;
};

// The fields of a `state` line, for a JSON object already begun.
void writeStateFields(JsonWriter& w, const Director& director, const ProcessValues& values);

// The virtual time as the trace writes it: seconds with three decimals.
std::string traceTime(double seconds);

}  // namespace zuka
