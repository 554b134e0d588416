#pragma once
// Internal to platform/sdl: turns a draw list into pixels on an SDL renderer, the one
// drawing path of both the window and offscreen snapshots. Each quad takes the cheapest
// call its shape allows: an untinted or evenly tinted picture that is only moved,
// scaled, turned or mirrored is a (rotated) copy, an upright solid rectangle a fill, an
// upright rectangle shaded from top to bottom a fill for each band of one colour,
// and anything else (a skew, a gradient, a sheet frame stored on its side, a backdrop
// bigger than a quarter of the screen that is scaled or turned) two triangles, batched
// while they share a texture. Given the surface a software renderer draws into, it
// draws those big pictures itself, from pixels scaled once to the output (a picture of
// one colour from its alpha alone, and straight over an opaque fill under it, each pixel
// written once), which costs a fraction of SDL's triangles; they are then never uploaded;
// and every scaled picture is scaled once and kept. It can redraw just some rectangles of
// a picture that keeps its pixels between frames. It owns the SDL renderer and destroys
// it last. Frame-loop thread only.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/sdl/DamageTracker.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/ViewMapping.h"

namespace zuka {

class SdlRenderer {
 public:
  // How many quads of the last draw took each call; for benchmarks and tests.
  struct Counts {
    int copies = 0;
    int fills = 0;  // a shaded rectangle counts once
    int triangles = 0;
    int direct = 0;  // big pictures drawn by this class itself
    int hidden = 0;  // not drawn: an opaque rectangle drawn later covers them
  };

  // Takes ownership of `renderer` (not null).
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  SDL_Renderer* renderer() const { return handle_->renderer; }
  // The surface this software renderer draws into (the window's, or a picture in memory),
  // or null for none; see above. Give it again whenever the surface may have changed.
  void setDirectTarget(SDL_Surface* surface) { direct_ = surface; }
  // The renderer's output in pixels.
  Size outputSize() const;
  // Clears to the list's clear colour and draws its quads in order; does not present.
  // A quad whose texture is not this backend's is drawn solid in its vertex colours.
  void draw(const DrawList& list, const ViewMapping& mapping);
  // The same, but only inside `rects` (pixels of the current target): the rest of the
  // target keeps what it had. Gives the pixels a full draw would give there. A scaled
  // picture a rectangle cuts may be redrawn whole; `rects` then says what was drawn.
  void drawRects(const DrawList& list, const ViewMapping& mapping, std::vector<PixelRect>& rects);
  const Counts& counts() const { return counts_; }
  // Hands the pictures of `list` whose pixels are ready to the renderer ahead of their
  // first draw, until `seconds` have been spent: a screen fading in is drawn without
  // waiting for them. Pictures still being decoded are left for later.
  void prepare(const DrawList& list, const ViewMapping& mapping, double seconds);
  // Seconds spent so far handing pictures to the renderer (decoded pixels to its own).
  double uploadSeconds() const { return handle_->uploadSeconds; }

 private:
  // How one quad is drawn, and where.
  struct Shape {
    enum Kind { Triangles, Copy, ScaledCopy, Prescaled, Fill, Bands, Direct } kind = Triangles;
    SDL_Texture* texture = nullptr;
    Vec2 p[4];  // the corners in pixels
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    bool mirrored = false;                  // its picture's right and down directions swapped over
    SDL_RendererFlip flip = SDL_FLIP_NONE;  // how a copy is flipped before `angle`
  };
  Shape shapeOf(const DrawQuad& q, const ViewMapping& mapping) const;
  // Rows drawn at a time of the quads this class draws itself (see drawQuads()).
  static constexpr int kBand = 32;
  void updateOutput();
  // Makes (or keeps) a scaled picture for every large upright scaled quad of `list` (for
  // every scaled copy when this class draws into the window's pixels), and frees those no
  // longer asked for. Call before any clip is set.
  void prescale(const DrawList& list, const ViewMapping& mapping);
  // The whole pixels a copy drawn as `s` takes (before it is turned): those whose centres
  // it covers, out to the output's edge within its outer pixel; a picture shown at its
  // own size keeps it.
  SDL_Rect placed(const Shape& s) const;
  // The whole pixels a scaled picture drawn as `s` takes.
  SDL_Point scaledSize(const Shape& s) const;
  // Pictures scaled once to the size they are drawn at, so that a redrawn rectangle
  // copies a part of one pixel for pixel instead of scaling it again.
  struct PrescaledPicture {
    std::uint64_t serial;  // of the picture's texture
    SDL_Rect src;
    int w, h;
    SDL_Texture* scaled;
    bool used;
  };
  // The kept scaled copy of quad `q` drawn as `s`, or null.
  PrescaledPicture* prescaledFor(const DrawQuad& q, const Shape& s);
  void drawQuads(const DrawList& list, const ViewMapping& mapping, const PixelRect* clip);
  void drawQuad(const DrawQuad& q, const ViewMapping& mapping);
  // True when big pictures and fills are drawn by this class into direct_.
  bool drawsItself() const {
    return direct_ &&
           (direct_->format->format == SDL_PIXELFORMAT_ARGB8888 || direct_->format->format == SDL_PIXELFORMAT_RGB888);
  }
  // True when shape `s` is a fill that covers `area` whole.
  bool covers(const Shape& s, const PixelRect& area) const;
  // Fills clip_ with `c`, not blended.
  void clear(Color4B c);
  // A fill of the pixels `at` in `c` (blended), inside clip_.
  void fill(const SDL_Rect& at, Color4B c);
  // A fill, or a rectangle shaded from top to bottom as bands of one colour.
  void drawBands(const DrawQuad& q, const Shape& s);
  // The colour fill or bands quad `q` gives pixel row `row`.
  static Color4B rowColourOf(const DrawQuad& q, const Shape& s, int row);
  // A big picture drawn by this class; given `under`, an opaque fill or bands quad that
  // covers clip_ and comes just before it, draws that too, in the same pass.
  void drawDirect(const DrawQuad& q, const Shape& s, const DrawQuad* under = nullptr,
                  const Shape* underShape = nullptr);
  // The pixels a big picture is drawn from by this class, at the size it is shown at.
  static SDL_Surface* directPixels(const DrawQuad& q, const Shape& s);
  void flush();

  std::shared_ptr<RendererHandle> handle_;
  bool softwareSdl_ = false;  // SDL's software renderer draws the SDL calls
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batch_ = nullptr;
  int outputWidth_ = 0, outputHeight_ = 0;
  std::vector<PrescaledPicture> prescaled_;  // see prescale()
  // A picture of one byte a pixel over a fill's colour: the pixel each texel gives (see
  // drawDirect(); a member so that a frame's many calls need not make room each time).
  struct DrawnOver {
    Uint32 under;
    Uint32 pixels[256];
  };
  std::vector<DrawnOver> drawnOver_;
  SDL_Surface* direct_ = nullptr;  // see setDirectTarget()
  PixelRect clip_;                 // of the quads being drawn, in pixels
  Counts counts_;
};

}  // namespace zuka
