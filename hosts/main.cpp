// zuka: the game in a window, or headless on virtual time with --headless.

#include <cstdio>
#include <string>
#include <vector>

#include "hosts/Flags.h"
#include "hosts/HeadlessRunner.h"
#include "hosts/WindowHost.h"
#include "platform/sdl/Platform.h"

#ifndef ZUKA_DEFAULT_ASSET_DIR
// Used only when the build defines no folder; it is handed to platformAssetFolder, not opened
// here.
#define ZUKA_DEFAULT_ASSET_DIR "assets"
#endif
#ifndef ZUKA_VERSION
#define ZUKA_VERSION "0"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = zuka::parseFlags(args, error);
  if (!options) {
    std::fprintf(stderr, "zuka: %s\n\n%s", error.c_str(), zuka::usage().c_str());
    return 2;
  }
  // Answered before the asset folder is looked up, so help needs no assets.
  if (options->help) {
    std::fputs(zuka::usage().c_str(), stdout);
    return 0;
  }
  const std::string assets =
      options->assets.empty() ? zuka::platformAssetFolder(ZUKA_DEFAULT_ASSET_DIR) : options->assets;
  // Comes after the folder is settled because the folder is printed too: with --assets /a the line
  // ends in "(assets: /a)".
  if (options->version) {
    std::printf("zuka %s (assets: %s)\n", ZUKA_VERSION, assets.c_str());
    return 0;
  }
  // The chosen runner's status becomes the process's exit status.
  return options->headless ? zuka::runHeadless(*options, assets) : zuka::runWindow(*options, assets);
}
