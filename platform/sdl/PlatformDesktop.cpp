// The desktop's answers to what differs between platforms: the GPU's renderer only where
// the system has a graphics device, assets installed beside the program or where the
// build put them, settings in the XDG data folder, diagnostics on standard error.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/sdl/Platform.h"

namespace zuka {

const char* platformName() { return "desktop"; }

RendererChoice platformRendererChoice(RendererChoice choice) {
  if (choice == RendererChoice::Auto) {
    // Without a graphics device, SDL's accelerated renderer is Mesa's software one:
    // slower than the software framebuffer at what the game draws.
    std::error_code ignored;
    if (!std::filesystem::exists("/dev/dri", ignored)) choice = RendererChoice::Software;
  }
  return choice;
}

std::string platformAssetFolder(const std::string& builtFolder) {
  // An installed game keeps its assets beside its program, in ../share/zuka/assets; a
  // game run from its build folder uses the assets that build made.
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "zuka" / "assets";
    if (std::filesystem::is_directory(installed, error)) return installed.string();
  }
  return builtFolder;
}

std::string platformSettingsPath(Diagnostics& diagnostics) {
  // As the XDG rules say: a data folder that is empty or relative counts as unset.
  std::string base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    base = std::string(home) + "/.local/share";
  if (base.empty()) {
    diagnostics.warn(
        "settings will not be kept after the game closes: there is no folder for user data; set XDG_DATA_HOME or "
        "HOME to a writable folder");
    return {};
  }
  const std::filesystem::path folder = std::filesystem::path(base) / "zuka" / "zuka";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    diagnostics.warn("settings will not be kept after the game closes: the folder " + folder.string() +
                     " cannot be made (" + ec.message() + "); set XDG_DATA_HOME or HOME to a writable folder");
    return {};
  }
  return (folder / "settings.xml").string();
}

void platformWriteDiagnostic(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace zuka
