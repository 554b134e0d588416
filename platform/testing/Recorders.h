#pragma once
// Recording stand-ins for the engine's services. Each keeps what it was asked to do,
// in order, for tests to read, and reports it to a trace sink when one is set.

#include <atomic>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Director.h"
#include "platform/core/Services.h"
#include "platform/core/ValueStore.h"
#include "platform/testing/Trace.h"

namespace zuka::testing {

class Traced {
 public:
  void setTrace(TraceSink* sink) { trace_ = sink; }

 protected:
  TraceSink* trace_ = nullptr;
};

class RecordingAudio : public Audio, public Traced {
 public:
  struct Effect {
    std::string file;
    float volume;  // the effects volume when it was played
  };
  struct MusicOp {
    std::string op;  // preload, play or stop
    std::string file;
    bool loop;
  };

  void preloadMusic(const std::string& file) override;
  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  bool isMusicPlaying() const override { return musicPlaying_; }
  void setMusicVolume(float volume) override;
  float musicVolume() const override { return musicVolume_.load(); }
  void preloadEffect(const std::string& file) override;
  void playEffect(const std::string& file) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;
  float effectsVolume() const override { return effectsVolume_.load(); }
  void shutdown() override { shutDown_ = true; }

  const std::vector<Effect>& effects() const { return effects_; }
  const std::vector<MusicOp>& musicOps() const { return musicOps_; }
  const std::vector<std::string>& preloadedEffects() const { return preloadedEffects_; }
  int stopAllEffectsCount() const { return stopAllEffects_; }
  bool isShutDown() const { return shutDown_; }
  void clear();

 private:
  void traceVolumes();
  std::vector<Effect> effects_;
  std::vector<MusicOp> musicOps_;
  std::vector<std::string> preloadedEffects_;
  std::atomic<float> musicVolume_{1.0f};
  std::atomic<float> effectsVolume_{1.0f};
  bool musicPlaying_ = false;
  int stopAllEffects_ = 0;
  bool shutDown_ = false;
};

class MemoryStore : public ValueStore, public Traced {
 public:
  struct Write {
    std::string key;
    SettingValue value;
  };
  void flush() override;
  const std::vector<Write>& writes() const { return writes_; }
  int flushCount() const { return flushes_; }
  void clearLog() {
    writes_.clear();
    flushes_ = 0;
  }

 protected:
  void written(const std::string& key, const SettingValue& value) override;

 private:
  std::vector<Write> writes_;
  int flushes_ = 0;
};

// Writes a setting value as JSON (for traces).
void writeSettingValue(JsonWriter& w, const SettingValue& v);

class RecordingWebOpener : public WebOpener, public Traced {
 public:
  void open(const std::string& address) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

class RecordingHostCalls : public HostCalls, public Traced {
 public:
  struct Call {
    std::string className, method, signature;
    std::vector<std::string> args;
  };
  void callStatic(const std::string& className, const std::string& method, const std::string& signature,
                  const std::vector<std::string>& args) override;
  const std::vector<Call>& calls() const { return calls_; }

 private:
  std::vector<Call> calls_;
};

class RecordingDiagnostics : public Diagnostics, public Traced {
 public:
  void warn(const std::string& message) override;
  const std::vector<std::string>& warnings() const { return warnings_; }
  void clear() { warnings_.clear(); }

 private:
  std::vector<std::string> warnings_;
};

// Milliseconds that follow the director's time, from a fixed start, rounded to the
// nearest millisecond so that 0.19 s of frames reads as exactly 190 ms.
class VirtualClock : public Clock {
 public:
  static constexpr std::int64_t kStart = 1'767'225'600'000;  // 2026-01-01 00:00 UTC
  explicit VirtualClock(const Director& director) : director_(director) {}
  std::int64_t nowMilliseconds() const override;

 private:
  const Director& director_;
};

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed = 1) : engine_(seed) {}
  std::uint32_t next() override { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
};

// Plays back a fixed list of numbers, then zeros; for tests that need exact draws.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<std::uint32_t> values) : values_(std::move(values)) {}
  std::uint32_t next() override;
  std::size_t drawn() const { return drawn_; }

 private:
  std::vector<std::uint32_t> values_;
  std::size_t drawn_ = 0;
};

// Pictures without pixels: each has the size it was given (100 x 100 unless told),
// and text measures half its point size per character and 1.25 per line.
class FakeAssets : public Assets {
 public:
  explicit FakeAssets(Diagnostics* diagnostics = nullptr) : diagnostics_(diagnostics) {}
  void setSize(const std::string& file, Size size) { sizes_[file] = size; }
  void setFile(const std::string& file, std::string content) { files_[file] = std::move(content); }
  // From now on only files given a size exist; others become placeholders.
  void requireKnownFiles() { strict_ = true; }
  // Every picture asked for so far, by name.
  std::set<std::string> asked() const;

  TexturePtr texture(const std::string& file) override;
  TexturePtr renderText(const TextStyle& style, const std::string& utf8) override;
  std::optional<std::string> readFile(const std::string& file) override;

 private:
  Diagnostics* diagnostics_;
  std::map<std::string, Size> sizes_;
  std::map<std::string, std::string> files_;
  std::map<std::string, TexturePtr> cache_;
  bool strict_ = false;
};

}  // namespace zuka::testing
