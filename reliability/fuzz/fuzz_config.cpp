// Any bytes as a configuration file: the pages that come out are always web addresses.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "hosts/Config.h"

namespace {
// Schemes are case-blind: "HTTPS://" is as good as "https://".
bool isWebAddress(std::string a) {
  std::transform(a.begin(), a.end(), a.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return a.rfind("https://", 0) == 0 || a.rfind("http://", 0) == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zuka::ConfigResult r =
      zuka::parseConfig(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.conf");
  if (!isWebAddress(r.config.storePage) || !isWebAddress(r.config.developerPage) ||
      !isWebAddress(r.config.privacyPolicyPage))
    __builtin_trap();
  return 0;
}
