#pragma once
// The desktop backend, on SDL2 with its image, font and mixer libraries. Include this
// one header from a host; none of the headers it brings in names an SDL type.
//
// What it does:
//  [x] Window of a given title and size (405 x 720 unless told), resizable on request,
//      full screen at launch on request, F11 toggling full screen.
//  [x] Accelerated renderer with vsync where there is one; the software one otherwise.
//  [x] Frame pixels on dense screens: the frame is the renderer's output in pixels.
//  [x] Frame loop: real elapsed time, at most 0.25 s a step; background, foreground and
//      quit call-backs for the host.
//  [x] Mouse (left button) and touch screen fingers as engine touches, each finger with
//      its own id; touches held when the game is sent away end as cancelled.
//  [x] Escape, Backspace and the Android back key released as the back key.
//  [x] Window resized after launch: the frame laid out at launch is fitted, centred.
//  [x] Draw lists: textured and solid quads, per-vertex colour, alpha blending, through
//      one path for the window and for offscreen PNG snapshots (no display needed).
//  [x] Pictures by file name (PNG, JPEG), decoded once; a checker and one warning for
//      a missing or broken one.
//  [x] Text in TrueType fonts rendered at the frame's pixel density: wrapping, left,
//      centre and right alignment, underline, any UTF-8 the font covers; a fallback
//      font and one warning when the game's font is missing.
//  [x] Music (looped or once) and sound effects from MP3 files, with volumes that may be
//      set from any thread; silent, with one warning, without a device or a file.
//  [x] Settings in an XML file in the user's data folder, replaced atomically on flush;
//      a broken file is kept aside and the game starts from the defaults.
//  [x] Web pages in the user's browser, http and https only.
//  [ ] Text input, game controllers, several windows, audio pitch and pan.
//  [ ] Picking up a new frame size for the layout while running (the game lays out once).

#include "platform/sdl/FileSettingsStore.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlAssets.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWebOpener.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/ViewMapping.h"
