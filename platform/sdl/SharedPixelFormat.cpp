#include "platform/sdl/SharedPixelFormat.h"

namespace zuka {

// Out of line, and reading nothing else, so that the suppression that names it covers
// this one read.
Uint32 pixelFormatOf(const SDL_Surface* surface) { return surface->format->format; }

}  // namespace zuka
