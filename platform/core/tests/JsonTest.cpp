#include <gtest/gtest.h>

#include "platform/core/Json.h"

namespace zuka {
namespace {

TEST(JsonTest, WritesNestedValuesWithEscapesAndShortestNumbers) {
  JsonWriter w;
  w.beginObject()
      .field("text", std::string("a\"b\\\n\x01ż"))
      .field("f", 0.8f)
      .field("d", 1386.6666666666667)
      .field("i", -3)
      .field("b", true)
      .key("list")
      .beginArray()
      .value(Vec2{1.5f, -0.0f})
      .value(Color3B{1, 2, 3})
      .endArray()
      .endObject();
  EXPECT_EQ(w.str(),
            "{\"text\":\"a\\\"b\\\\\\n\\u0001ż\",\"f\":0.8,\"d\":1386.6666666666667,\"i\":-3,\"b\":true,"
            "\"list\":[{\"x\":1.5,\"y\":0},[1,2,3]]}");
}

// Whatever bytes a name or a setting holds, the text written is UTF-8: well-formed
// sequences stay, every stray byte becomes U+FFFD.
TEST(JsonTest, StringsAreWrittenAsUtf8WhateverTheyHold) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  const std::pair<std::string, std::string> cases[] = {
      {"Zażółć 🐛", "Zażółć 🐛"},
      {"\xff", r},
      {"a\xc3", "a" + r},                   // cut short at the end
      {"\xc3(", r + "("},                   // a lead byte without its follower
      {"\xc0\xaf", r + r},                  // overlong
      {"\xed\xa0\x80", r + r + r},          // a surrogate
      {"\xf4\x90\x80\x80", r + r + r + r},  // past U+10FFFF
  };
  for (const auto& [raw, written] : cases) {
    JsonWriter w;
    w.value(raw);
    EXPECT_EQ(w.str(), "\"" + written + "\"") << raw;
  }
}

}  // namespace
}  // namespace zuka
