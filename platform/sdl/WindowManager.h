#pragma once
// Internal to platform/sdl: what the desktop around a window says about it. Whether a
// window manager looks after it: SDL's full screen asks the window manager to make a
// window cover its display; on an X server that runs none, nobody answers, the window
// stays as it was while SDL takes it to be the display's size, and leaving full screen
// does not come back. The window then makes itself cover the display instead. And how
// large a window that fits the desktop may be: the desktop's scale, and the largest
// portrait window whose outside, with the manager's frame, fits the room the desktop
// leaves.

#include <SDL.h>

namespace zuka {

// True unless `window` is on an X server that no window manager (in the freedesktop
// sense: one that names itself on the root window) runs on. Asked anew each time, since
// a manager may start or stop while the game runs.
bool hasWindowManager(SDL_Window* window);

// How much larger than at 96 dots an inch the desktop of `window` draws: on X11 its
// resources' Xft.dpi over 96, which desktops set when they scale, from 1 to 4; 1 where
// none is set, and with other video drivers, whose window points are scaled already.
float desktopScale(SDL_Window* window);
// The same read from X resources as text (a RESOURCE_MANAGER property's); null: none.
float desktopScaleOf(const char* resources);

// What a window manager's frame adds around a window, in pixels.
struct WindowBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// What the window manager's frame will add around `window`, asked for before the window
// is shown (as the freedesktop's window managers answer, within `waitMs`); none where
// no manager runs, answers or frames windows.
WindowBorders framePlannedFor(SDL_Window* window, int waitMs);

// The largest window of 9:16 proportions, in whole steps of 9 x 16 points, no larger
// than `most`, whose outside with `borders` fits in a `room`-sized area; one step at the
// least.
SDL_Point largestPortraitWindow(SDL_Point most, SDL_Point room, WindowBorders borders);

}  // namespace zuka
