#pragma once
// A small streaming JSON writer for traces and state dumps. Numbers are written in
// their shortest exact form, so the same values always give the same bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace zuka {

class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  JsonWriter& key(std::string_view k);

  JsonWriter& value(std::string_view s);
  JsonWriter& value(const char* s) { return value(std::string_view(s)); }
  JsonWriter& value(const std::string& s) { return value(std::string_view(s)); }
  JsonWriter& value(bool b);
  JsonWriter& value(int v) { return value(static_cast<std::int64_t>(v)); }
  JsonWriter& value(std::int64_t v);
  JsonWriter& value(float v);
  JsonWriter& value(double v);
  JsonWriter& value(Vec2 p);     // {"x":..,"y":..}
  JsonWriter& value(Size s);     // {"width":..,"height":..}
  JsonWriter& value(Color3B c);  // [r,g,b]
  // Writes `text` as it stands (already valid JSON).
  JsonWriter& raw(std::string_view text);

  template <class T>
  JsonWriter& field(std::string_view k, const T& v) {
    key(k);
    return value(v);
  }

  const std::string& str() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void separate();
  std::string out_;
  std::vector<bool> first_;
  bool afterKey_ = false;
};

// Appends `s` to `out` as a quoted JSON string.
void appendJsonString(std::string& out, std::string_view s);

}  // namespace zuka
