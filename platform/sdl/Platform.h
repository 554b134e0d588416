#pragma once
// What differs between the platforms the game is built for, answered by the one source
// the build's platform profile names (cmake/Platform*.cmake: PlatformDesktop.cpp,
// PlatformBrowser.cpp), beside the window's loop of that platform (SdlWindowDesktop.cpp,
// SdlWindowBrowser.cpp). Everything else of the backend is the same everywhere; a new
// platform is a profile, these answers and, where it needs one, a loop.
//
// Assets are read by AssetFile's reader from the folder named here on every platform
// built so far; a platform whose assets are not files (Android's, inside the package)
// brings a reader of its own with its profile.

#include <string>

#include "platform/core/Services.h"
#include "platform/sdl/SdlWindow.h"

namespace zuka {

// The platform's name as its profile gives it ("desktop", "browser").
const char* platformName();

// The renderer a window takes when asked for `choice`: Auto is decided here (the GPU's
// where the platform may have one).
RendererChoice platformRendererChoice(RendererChoice choice);

// The folder the assets are read from when no flag names one; `builtFolder` is where the
// build put them.
std::string platformAssetFolder(const std::string& builtFolder);

// The settings file, in the user's folder for the game's data (made if needed), or ""
// with a warning when the platform gives none: the store then keeps its values in memory.
std::string platformSettingsPath(Diagnostics& diagnostics);

// Writes one line of diagnostics where the platform shows them (standard error on the
// desktop, the console in the browser).
void platformWriteDiagnostic(const std::string& line);

}  // namespace zuka
