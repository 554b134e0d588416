// The browser's answers to what differs between platforms: WebGL always, the assets the
// page packed into the program's file system, settings in the folder the page keeps in
// the browser's storage, diagnostics on the console (standard error reaches it).

#include <cstdio>

#include "platform/sdl/BrowserPage.h"
#include "platform/sdl/Platform.h"

namespace zuka {

const char* platformName() { return "browser"; }

RendererChoice platformRendererChoice(RendererChoice) {
  return RendererChoice::Gpu;  // the browser's WebGL; its canvas has no other way in
}

std::string platformAssetFolder(const std::string&) { return "/assets"; }

std::string platformSettingsPath(Diagnostics&) { return std::string(kBrowserStorageFolder) + "/settings.xml"; }

void platformWriteDiagnostic(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace zuka
