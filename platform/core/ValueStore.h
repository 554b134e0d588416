#pragma once
// The settings store's typed values in memory. Backends add where they persist
// (a file, a test's memory) by implementing flush() and, if they want to see every
// write, written().

#include <map>
#include <string>
#include <variant>

#include "platform/core/Services.h"

namespace zuka {

using SettingValue = std::variant<bool, float, std::string>;

class ValueStore : public SettingsStore {
 public:
  bool getBool(const std::string& key) const override;
  float getFloat(const std::string& key) const override;
  std::string getString(const std::string& key) const override;
  bool has(const std::string& key) const override { return values_.count(key) > 0; }
  SettingType typeOf(const std::string& key) const override;
  void setBool(const std::string& key, bool value) override { set(key, value); }
  void setFloat(const std::string& key, float value) override { set(key, value); }
  void setString(const std::string& key, const std::string& value) override { set(key, value); }

  const std::map<std::string, SettingValue>& values() const { return values_; }

 protected:
  virtual void written(const std::string&, const SettingValue&) {}
  void set(const std::string& key, SettingValue value);
  std::map<std::string, SettingValue> values_;
};

}  // namespace zuka
