// Any bytes as the settings file: the store reads it or moves it aside and starts from
// its defaults, and what it then writes reads back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/FileSettingsStore.h"

namespace {

struct QuietDiagnostics : zuka::Diagnostics {
  void warn(const std::string&) override {}
};

const std::filesystem::path& folder() {
  static const std::filesystem::path f = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "zuka-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) __builtin_trap();
    return std::filesystem::path(pattern);
  }();
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path path = folder() / "settings.xml";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  QuietDiagnostics quiet;
  {
    zuka::FileSettingsStore store(path.string(), quiet);
    store.setFloat("isMusicOn", 0.5f);
    store.flush();
  }
  zuka::FileSettingsStore again(path.string(), quiet);
  if (again.getFloat("isMusicOn") != 0.5f) __builtin_trap();
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder(), ignored))
    std::filesystem::remove(entry.path(), ignored);
  return 0;
}
