#pragma once
// SDL keeps one SDL_PixelFormat for each pixel format that is not indexed, shared by
// every surface of that format (SDL_AllocFormat), in a list it guards with a spinlock of
// its own. SDL is built without the thread sanitizer, so that lock and SDL's writes are
// unseen, and the first read of a shared format on one thread after SDL made it on
// another is reported as a race. Code that may run on a decoding thread reads a
// surface's format only here, which the sanitizer's run names in its suppressions
// (reliability/tsan.supp), so that every other report still fails the run.

#include <SDL.h>

namespace zuka {

// The pixel format of `surface`, which must not be null.
Uint32 pixelFormatOf(const SDL_Surface* surface);

}  // namespace zuka
