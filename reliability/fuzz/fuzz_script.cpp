// Any bytes as a headless script: commands or a named error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "hosts/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto script = zuka::parseScript(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!script && error.empty()) __builtin_trap();
  return 0;
}
