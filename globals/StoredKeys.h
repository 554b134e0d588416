#pragma once
// Every value the game keeps in the settings store, each key with the one type it is
// kept as, so that no screen can read a level as a flag or misspell a key. A key never
// written reads as its type's default: false, 0.0 or the empty text. The game makes
// every write durable at once, except the first-launch mark, which the next flush
// carries (AudioLevels::firstLaunchDefaults).

#include <array>
#include <string>
#include <type_traits>

#include "globals/ProcessValues.h"
#include "platform/core/Services.h"

namespace zuka {

template <class T>
struct StoredKey {
  static_assert(std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, std::string>,
                "the settings store keeps flags, floats and texts only");
  const char* name;
};

namespace stored {
// The first-launch defaults have been written.
inline constexpr StoredKey<bool> isGameLaunchFirstTime{"isGameLaunchFirstTime"};
// The music and the sound-effect levels, 0.0 to 0.8: levels despite their names.
inline constexpr StoredKey<float> isMusicOn{"isMusicOn"};
inline constexpr StoredKey<float> isSoundOn{"isSoundOn"};
// Speak the name of a found pair.
inline constexpr StoredKey<bool> speech{"speech"};
// A language's stored value ("english", "polish"; globals/Language.h): any other reads as English.
inline constexpr StoredKey<std::string> language{"language"};
// The rate-us check has run once: the popup may come up from the next run on.
inline constexpr StoredKey<bool> isRateLaunchFirstTime{"isRateLaunchFirstTime"};

// Every key above; the store holds no other.
inline constexpr std::array<const char*, 6> kAllKeys = {
    isGameLaunchFirstTime.name, isMusicOn.name, isSoundOn.name, speech.name, language.name, isRateLaunchFirstTime.name};
}  // namespace stored

// The value stored under `key`, or its type's default.
template <class T>
T readStored(const SettingsStore& store, StoredKey<T> key) {
  if constexpr (std::is_same_v<T, bool>)
    return store.getBool(key.name);
  else if constexpr (std::is_same_v<T, float>)
    return store.getFloat(key.name);
  else
    return store.getString(key.name);
}

// True when `key` holds a value of another type than its own: a damaged or hand-made file.
template <class T>
bool holdsOtherThan(const SettingsStore& store, StoredKey<T> key) {
  const SettingType own = std::is_same_v<T, bool>    ? SettingType::Bool
                          : std::is_same_v<T, float> ? SettingType::Float
                                                     : SettingType::String;
  const SettingType held = store.typeOf(key.name);
  return held != SettingType::None && held != own;
}

// Sets `key` to `value` without making it durable; the next flush carries it.
template <class T>
void writeStored(SettingsStore& store, StoredKey<T> key, const std::type_identity_t<T>& value) {
  if constexpr (std::is_same_v<T, bool>)
    store.setBool(key.name, value);
  else if constexpr (std::is_same_v<T, float>)
    store.setFloat(key.name, value);
  else
    store.setString(key.name, value);
}

// Sets `key` to `value` and makes it durable at once, as the game does with every value.
template <class T>
void keepStored(SettingsStore& store, StoredKey<T> key, const std::type_identity_t<T>& value) {
  writeStored(store, key, value);
  store.flush();
}

// Makes the stored language the process-wide one, replacing the value held before; with
// none stored it becomes the empty text. Done once a run, before the first screen that
// shows a word: by the loading screen, or at once when a run opens a board directly.
inline void loadStoredLanguage(ProcessValues& values, const SettingsStore& store) {
  values.language = readStored(store, stored::language);
}

}  // namespace zuka
