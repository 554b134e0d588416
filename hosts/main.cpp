// zuka: the game in a window, or headless on virtual time with --headless.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "hosts/Flags.h"
#include "hosts/HeadlessRunner.h"
#include "hosts/WindowHost.h"

#ifndef ZUKA_DEFAULT_ASSET_DIR
#define ZUKA_DEFAULT_ASSET_DIR "assets"
#endif
#ifndef ZUKA_VERSION
#define ZUKA_VERSION "0"
#endif

namespace {

// An installed game keeps its assets beside its program, in ../share/zuka/assets; a
// game run from its build folder uses the assets that build made.
std::string defaultAssetFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "zuka" / "assets";
    if (std::filesystem::is_directory(installed, error)) return installed.string();
  }
  return ZUKA_DEFAULT_ASSET_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = zuka::parseFlags(args, error);
  if (!options) {
    std::fprintf(stderr, "zuka: %s\n\n%s", error.c_str(), zuka::usage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(zuka::usage().c_str(), stdout);
    return 0;
  }
  const std::string assets = options->assets.empty() ? defaultAssetFolder() : options->assets;
  if (options->version) {
    std::printf("zuka %s (assets: %s)\n", ZUKA_VERSION, assets.c_str());
    return 0;
  }
  return options->headless ? zuka::runHeadless(*options, assets) : zuka::runWindow(*options, assets);
}
