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

}  // namespace
}  // namespace zuka
