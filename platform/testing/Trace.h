#pragma once
// Where recording services report what happened, for the headless runner's trace.
// Each event is a kind and a few fields; the sink adds the time.

#include <functional>
#include <string_view>

#include "platform/core/Json.h"

namespace zuka::testing {

class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void event(std::string_view kind, const std::function<void(JsonWriter&)>& fields) = 0;
};

}  // namespace zuka::testing
