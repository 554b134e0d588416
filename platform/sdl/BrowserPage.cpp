#include "platform/sdl/BrowserPage.h"

#include <SDL.h>
#include <emscripten.h>

#include "platform/sdl/Platform.h"

namespace zuka {

BrowserSettingsStore::BrowserSettingsStore(Diagnostics& diagnostics)
    : FileSettingsStore(platformSettingsPath(diagnostics), diagnostics) {}

void BrowserSettingsStore::flush() {
  const std::uint64_t before = replacements();
  FileSettingsStore::flush();
  if (replacements() == before) return;  // the file is as it was: the storage has it already
  EM_ASM({
    if (Module.zukaPersist) Module.zukaPersist();
  });
}

}  // namespace zuka

// The page calls this when the browser's back gesture or button is used: it reaches the
// game as the back key, through the window's events like any other key.
extern "C" EMSCRIPTEN_KEEPALIVE void zukaBrowserBack() {
  SDL_Event e{};
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  e.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&e);
}
