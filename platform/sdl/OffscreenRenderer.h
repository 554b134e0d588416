#pragma once
// Draws frames without a window, into pixels in memory, through the same drawing path
// as the window; for the headless runner's snapshots and for tests. The same draw list
// gives the same pixels, and the same PNG bytes, every time. Like a window's, its pixels
// have no alpha: a screen is opaque, and so are its snapshots. Needs no display: it
// works with SDL_VIDEODRIVER=dummy. Frame-loop thread only.

#include <memory>
#include <string>

#include "platform/core/Director.h"
#include "platform/core/DrawList.h"
#include "platform/core/Services.h"
#include "platform/sdl/ViewMapping.h"

namespace zuka {

class SdlRenderer;

class OffscreenRenderer {
 public:
  // A picture of `width` x `height` frame pixels; `diagnostics` must outlive it.
  OffscreenRenderer(int width, int height, Diagnostics& diagnostics);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // False when SDL could not make the picture (a warning said why); then nothing draws.
  bool isReady() const { return renderer_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Big pictures drawn by the renderer itself, as the window's software framebuffer does
  // (see SdlRenderer); off by default, so that snapshots keep SDL's own drawing.
  void setDrawsBigPicturesItself(bool on);
  // Replaces the picture with the list drawn through `mapping`.
  void render(const DrawList& list, const ViewMapping& mapping);
  // Draws the list as the director maps it onto its frame.
  void render(const DrawList& list, const Director& director) { render(list, ViewMapping::of(director)); }
  // The colour at a pixel (origin top left); transparent black outside the picture.
  Color4B pixel(int x, int y) const;
  // Writes the picture as a PNG file; false, with a warning, if it could not.
  bool savePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  Diagnostics& diagnostics_;
  struct Target;
  std::unique_ptr<Target> target_;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace zuka
