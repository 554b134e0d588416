/*
 * Writes trace lines and remembers whether writing them worked. The director's notifications and
 * state() all go through event(), which stamps the director's time and writes one line. A failed
 * write does not interrupt the game: failed() keeps the reason, and flush() reports it to the host
 * at the end.
 */
#include "hosts/TraceWriter.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/core/Scene.h"

namespace zuka {

// Rounding to whole milliseconds before the split lets the carry reach the seconds: 1.9996 becomes
// 2000 ms and prints as "2.000".
std::string traceTime(double seconds) {
  const long long ms = std::llround(seconds * 1000.0);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld.%03lld", ms / 1000, ms % 1000);
  return buf;
}

// `fields` adds to an object that is already open and must leave it open. The line is built in
// full before a single fwrite.
void TraceWriter::event(std::string_view kind, const std::function<void(JsonWriter&)>& fields) {
  JsonWriter w;
  w.beginObject().key("t").raw(traceTime(director_.time())).field("ev", kind);
  fields(w);
  w.endObject();
  std::string line = w.take();
  line.push_back('\n');
  if (std::fwrite(line.data(), 1, line.size(), out_) != line.size()) failed();
}

// Only the first reason is kept, since later failures often just follow from it.
void TraceWriter::failed() {
  if (failure_.empty()) failure_ = errno ? std::strerror(errno) : "a write failed";
}

bool TraceWriter::flush() {
  if (std::fflush(out_) != 0 || std::ferror(out_)) failed();
  return failure_.empty();
}

namespace {
void writeFocus(JsonWriter& w, const Scene& scene, const TouchTarget& target) {
  w.field("screen", scene.name()).field("target", target.name).field("x", target.point.x).field("y", target.point.y);
}
}  // namespace

void TraceWriter::focusChanged(const Scene& scene, const TouchTarget& target) {
  event("focus", [&](JsonWriter& w) { writeFocus(w, scene, target); });
}

void writeStateFields(JsonWriter& w, const Director& director, const ProcessValues& values) {
  Scene* scene = director.runningScene();
  w.field("scene", scene ? scene->name() : std::string{});
  w.key("globals");
  values.writeJson(w);
  // A screen with an empty state key adds no fields of its own, and without a running scene there
  // is no screen to ask.
  if (Layer* screen = scene ? scene->screen() : nullptr; screen && !screen->stateKey().empty()) {
    w.key(screen->stateKey());
    screen->writeState(w);
  }
  // Only while the keyboard's focus ring is shown, so that a run by touch alone keeps
  // its lines as they were.
  if (const std::optional<TouchTarget> focus = director.focusedTarget(); focus && scene) {
    w.key("focus").beginObject();
    writeFocus(w, *scene, *focus);
    w.endObject();
  }
}

void TraceWriter::state(const ProcessValues& values) {
  event("state", [&](JsonWriter& w) { writeStateFields(w, director_, values); });
}

void TraceWriter::replaceRequested(const Scene& next, double fadeSeconds) {
  event("replace", [&](JsonWriter& w) { w.field("to", next.name()).field("fade", fadeSeconds); });
}

void TraceWriter::sceneRunning(const Scene& scene) {
  event("scene", [&](JsonWriter& w) { w.field("name", scene.name()); });
}

void TraceWriter::inputEnabledChanged(bool enabled) {
  event("input", [&](JsonWriter& w) { w.field("enabled", enabled); });
}

}  // namespace zuka
