#include "platform/sdl/BrowserPage.h"

#include <SDL.h>
#include <emscripten.h>

#include "platform/sdl/Platform.h"

namespace zuka {

BrowserSettingsStore::BrowserSettingsStore(Diagnostics& diagnostics)
    : FileSettingsStore(platformSettingsPath(diagnostics), diagnostics) {}

namespace {

// Hands a flush of `store` to the page; 0 when there is no page to take it.
EM_JS(int, askPageToPersist, (const void* store), {
  if (!Module.zukaPersist) return 0;
  Module.zukaPersist(store);
  return 1;
});

}  // namespace

void BrowserSettingsStore::flush() {
  if (!askPageToPersist(this)) FileSettingsStore::flush();
}

bool BrowserSettingsStore::writeMerged() {
  const std::uint64_t before = replacements();
  FileSettingsStore::flush();
  return replacements() != before;  // else the file is as it was: the storage has it already
}

}  // namespace zuka

// The page's half of a flush (hosts/web/pre.js): `store` is the one that asked.
extern "C" EMSCRIPTEN_KEEPALIVE int zukaWriteSettings(zuka::BrowserSettingsStore* store) {
  return store && store->writeMerged() ? 1 : 0;
}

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
