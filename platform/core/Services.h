#pragma once
// The services the game reaches the outside world through. The application object
// owns one of each and hands them to scenes in their context; backends implement them
// (platform/sdl for the desktop, platform/testing for tests and the headless runner).
// Unless a comment says otherwise, every call is made on the frame-loop thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RandomSource.h"
#include "platform/core/Texture.h"

namespace zuka {

// Music (one looped track) and sound effects (played once). Volumes run from 0 to 1.
// The volume setters may be called from any thread; implementations make them safe.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void preloadMusic(const std::string& file) = 0;
  virtual void playMusic(const std::string& file, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual float musicVolume() const = 0;

  virtual void preloadEffect(const std::string& file) = 0;
  // Plays once at pitch 1, pan 0, gain 1, at the effects volume.
  virtual void playEffect(const std::string& file) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual float effectsVolume() const = 0;

  virtual void shutdown() = 0;
};

// Key-value settings that survive the process. Absent keys read as false, 0.0 and "".
// The types a settings store keeps.
enum class SettingType { None, Bool, Float, String };

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual bool getBool(const std::string& key) const = 0;
  virtual float getFloat(const std::string& key) const = 0;
  virtual std::string getString(const std::string& key) const = 0;
  // True when the key holds a value, of any type.
  virtual bool has(const std::string& key) const = 0;
  // The type of the key's value; None when it holds none.
  virtual SettingType typeOf(const std::string& key) const = 0;
  virtual void setBool(const std::string& key, bool value) = 0;
  virtual void setFloat(const std::string& key, float value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  // Makes every value set so far durable.
  virtual void flush() = 0;
};

class WebOpener {
 public:
  virtual ~WebOpener() = default;
  // Asks the system to show the page; failures are reported as warnings, not returned.
  virtual void open(const std::string& address) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Wall-clock milliseconds since 1970-01-01 UTC.
  virtual std::int64_t nowMilliseconds() const = 0;
};

// Calls to static methods of the host's classes. A missing class or method skips the
// call; nothing reaches the caller.
class HostCalls {
 public:
  virtual ~HostCalls() = default;
  virtual void callStatic(const std::string& className, const std::string& method, const std::string& signature,
                          const std::vector<std::string>& args) = 0;
};

// Problems the outside world caused (a missing file, a broken sheet). Never fatal.
class Diagnostics {
 public:
  virtual ~Diagnostics() = default;
  virtual void warn(const std::string& message) = 0;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string font;
  float pointSize = 12;
  float wrapWidth = 0;  // 0: one line per line of text, no wrapping
  TextAlign align = TextAlign::Left;
  bool underline = false;
  bool operator==(const TextStyle&) const = default;
};

// Pictures, text and files by name. Loading never fails: a missing picture comes back
// as a visible placeholder (and a warning, once per name).
class Assets {
 public:
  virtual ~Assets() = default;
  virtual TexturePtr texture(const std::string& file) = 0;
  // A hint that these pictures will be asked for soon: a backend may read them ahead,
  // off the frame loop. Nothing is reported here; texture() says what it finds.
  virtual void prefetch(const std::vector<std::string>& files) { (void)files; }
  // White text on transparent pixels; the label's colour tints it.
  virtual TexturePtr renderText(const TextStyle& style, const std::string& utf8) = 0;
  virtual std::optional<std::string> readFile(const std::string& file) = 0;
  // Chooses, before the first picture is loaded, the set of pictures drawn for a frame of
  // `frameScale` pixels a design unit, and returns that set's pixels a unit. Textures keep
  // their sizes in design units whatever the set. Backends with one set return 1.
  virtual int usePicturesFor(float frameScale) {
    (void)frameScale;
    return 1;
  }
};

}  // namespace zuka

namespace zuka {

// The services a scene reaches through its context. The application object owns them.
struct ServiceSet {
  Audio& audio;
  SettingsStore& store;
  WebOpener& web;
  Clock& clock;
  RandomSource& random;
  HostCalls& host;
  Assets& assets;
  Diagnostics& diagnostics;
};

}  // namespace zuka
