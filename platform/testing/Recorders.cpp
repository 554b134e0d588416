/*
 * Stores calls made to the engine's services in member lists and, where a trace sink is set,
 * passes many of them on as events whose fields a callback writes. The other half computes
 * predictable answers: time from the director, random draws from a list, and pictures and text
 * sizes from simple arithmetic. Textures are cached by file name, and that cache also serves as
 * the record of what was asked for.
 */
#include "platform/testing/Recorders.h"

#include <cmath>

namespace zuka::testing {

// Preloading leaves musicPlaying_ as it was. The loop field is written even though it means
// nothing here, so preload, play and stop events share one set of fields.
void RecordingAudio::preloadMusic(const std::string& file) {
  musicOps_.push_back({"preload", file, false});
  if (trace_)
    trace_->event("music", [&](JsonWriter& w) { w.field("op", "preload").field("file", file).field("loop", false); });
}

void RecordingAudio::playMusic(const std::string& file, bool loop) {
  musicOps_.push_back({"play", file, loop});
  musicPlaying_ = true;
  if (trace_)
    trace_->event("music", [&](JsonWriter& w) { w.field("op", "play").field("file", file).field("loop", loop); });
}

void RecordingAudio::stopMusic() {
  musicOps_.push_back({"stop", "", false});
  musicPlaying_ = false;
  if (trace_)
    trace_->event("music", [&](JsonWriter& w) { w.field("op", "stop").field("file", "").field("loop", false); });
}

// Sends both levels whichever one changed, so a volume event can be read on its own. The setters
// store the new level before calling this, or the event would carry the old one.
void RecordingAudio::traceVolumes() {
  if (trace_)
    trace_->event("volume", [&](JsonWriter& w) { w.field("music", musicVolume()).field("effects", effectsVolume()); });
}

void RecordingAudio::setMusicVolume(float volume) {
  musicVolume_ = volume;
  traceVolumes();
}

void RecordingAudio::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  traceVolumes();
}

void RecordingAudio::preloadEffect(const std::string& file) { preloadedEffects_.push_back(file); }

void RecordingAudio::playEffect(const std::string& file) {
  // The level is copied now, so later volume changes do not alter effects already recorded.
  effects_.push_back({file, effectsVolume()});
  if (trace_) trace_->event("effect", [&](JsonWriter& w) { w.field("file", file).field("volume", effectsVolume()); });
}

void RecordingAudio::stopAllEffects() { ++stopAllEffects_; }

// Empties only the played effects and the music operations; preloaded effects, the stop count, the
// volumes and the playing flag carry on.
void RecordingAudio::clear() {
  effects_.clear();
  musicOps_.clear();
}

void writeSettingValue(JsonWriter& w, const SettingValue& v) {
  // The generic lambda is compiled for each type the variant can hold, so a type added to
  // SettingValue needs a matching JsonWriter::value.
  std::visit([&w](const auto& x) { w.value(x); }, v);
}

void MemoryStore::written(const std::string& key, const SettingValue& value) {
  writes_.push_back({key, value});
  if (trace_)
    trace_->event("store", [&](JsonWriter& w) {
      w.key("key").value(key).key("value");
      writeSettingValue(w, value);
    });
}

void MemoryStore::flush() {
  ++flushes_;
  if (trace_) trace_->event("flush", [](JsonWriter&) {});
}

void RecordingWebOpener::open(const std::string& address) {
  opened_.push_back(address);
  if (trace_) trace_->event("url", [&](JsonWriter& w) { w.field("address", address); });
}

void RecordingHostCalls::callStatic(const std::string& className, const std::string& method,
                                    const std::string& signature, const std::vector<std::string>& args) {
  calls_.push_back({className, method, signature, args});
}

void RecordingDiagnostics::warn(const std::string& message) {
  warnings_.push_back(message);
  if (trace_) trace_->event("warning", [&](JsonWriter& w) { w.field("message", message); });
}

// Rounding is applied to the total time, not to each frame, so errors do not build up: one frame
// reads as 17 ms past the start, yet 60 frames read as 1000 ms, not 1020.
std::int64_t VirtualClock::nowMilliseconds() const { return kStart + std::llround(director_.time() * 1000.0); }

std::uint32_t ScriptedRandom::next() {
  // drawn_ keeps counting past the end of the list: with values {5, 7} the third call returns 0
  // and drawn() is 3.
  const std::uint32_t v = drawn_ < values_.size() ? values_[drawn_] : 0;
  ++drawn_;
  return v;
}

namespace {
// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte "é"
// counts once.
std::size_t codepoints(const std::string& s) {
  std::size_t n = 0;
  for (const char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

TexturePtr FakeAssets::texture(const std::string& file) {
  // A repeated request returns the same texture, so a missing picture warns only once and a size
  // set after the first request has no effect on it.
  if (auto it = cache_.find(file); it != cache_.end()) return it->second;
  auto size = sizes_.find(file);
  // Without strict mode every name counts as known and falls back to 100 x 100. In strict mode a
  // name without a size gets that same size, but also a warning and the flag passed as the last
  // argument.
  const bool known = size != sizes_.end() || !strict_;
  if (!known && diagnostics_) diagnostics_->warn("picture " + file + " is missing");
  auto t = std::make_shared<Texture>(file, known && size != sizes_.end() ? size->second : Size{100, 100}, !known);
  cache_[file] = t;
  return t;
}

// Includes names that turned out to be missing, since they are cached too; rendered text and files
// read as data are not.
std::set<std::string> FakeAssets::asked() const {
  std::set<std::string> names;
  for (const auto& [name, texture] : cache_) names.insert(name);
  return names;
}

TexturePtr FakeAssets::renderText(const TextStyle& style, const std::string& utf8) {
  std::size_t lines = 1, longest = 0, current = 0;
  std::string line;
  // The added newline closes the last line so that it is measured too: "ab\ncde" gives two lines
  // and a longest of 3, and empty text gives one line of width 0.
  for (const char c : utf8 + "\n") {
    if (c == '\n') {
      longest = std::max(longest, codepoints(line));
      line.clear();
      ++current;
    } else {
      line.push_back(c);
    }
  }
  lines = current;
  float width = 0.5f * style.pointSize * static_cast<float>(longest);
  // Wrapping is estimated from the longest line alone. At point size 20, 30 characters are 300
  // wide; with a wrapWidth of 120 that adds 2 lines, giving 120 x 75. A wrapWidth of zero or less
  // turns wrapping off.
  if (style.wrapWidth > 0 && width > style.wrapWidth) {
    lines += static_cast<std::size_t>(width / style.wrapWidth);
    width = style.wrapWidth;
  }
  return std::make_shared<Texture>("text:" + utf8, Size{width, 1.25f * style.pointSize * static_cast<float>(lines)});
}

std::optional<std::string> FakeAssets::readFile(const std::string& file) {
  if (auto it = files_.find(file); it != files_.end()) return it->second;
  return std::nullopt;
}

}  // namespace zuka::testing
