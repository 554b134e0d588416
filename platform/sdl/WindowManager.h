#pragma once
// Internal to platform/sdl: whether a window manager looks after a window. SDL's full
// screen asks the window manager to make a window cover its display; on an X server
// that runs none, nobody answers, the window stays as it was while SDL takes it to be
// the display's size, and leaving full screen does not come back. The window then
// makes itself cover the display instead.

#include <SDL.h>

namespace zuka {

// True unless `window` is on an X server that no window manager (in the freedesktop
// sense: one that names itself on the root window) runs on. Asked anew each time, since
// a manager may start or stop while the game runs.
bool hasWindowManager(SDL_Window* window);

}  // namespace zuka
