/*
 * Keeps settings as typed values in one map: reads fall back to false, 0 or an empty string, and
 * each write is stored first and then passed to written().
 */
#include "platform/core/ValueStore.h"

#include <type_traits>

namespace zuka {

namespace {
template <class T>
T read(const std::map<std::string, SettingValue>& values, const std::string& key) {
  auto it = values.find(key);
  if (it == values.end()) return T{};
  // A key of another type reads like an absent one.
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return T{};
}
}  // namespace

bool ValueStore::getBool(const std::string& key) const { return read<bool>(values_, key); }
float ValueStore::getFloat(const std::string& key) const { return read<float>(values_, key); }
std::string ValueStore::getString(const std::string& key) const { return read<std::string>(values_, key); }

SettingType ValueStore::typeOf(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return SettingType::None;
  // A type added to SettingValue would land in the last branch and be reported as String.
  return std::visit(
      []<class T>(const T&) {
        if constexpr (std::is_same_v<T, bool>)
          return SettingType::Bool;
        else if constexpr (std::is_same_v<T, float>)
          return SettingType::Float;
        else
          return SettingType::String;
      },
      it->second);
}

void ValueStore::set(const std::string& key, SettingValue value) {
  values_[key] = value;
  // Runs after the store, so an override that reads values_ finds the new value there.
  written(key, value);
}

}  // namespace zuka
