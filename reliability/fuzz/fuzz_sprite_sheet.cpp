// Any bytes as a sprite sheet: a result or a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SpriteSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  std::vector<std::string> notes;
  const auto sheet = zuka::parseSpriteSheet(std::string_view(reinterpret_cast<const char*>(data), size), error, &notes);
  if (!sheet && error.empty()) __builtin_trap();  // a refusal must say why
  return 0;
}
