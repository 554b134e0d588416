#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace zuka {

namespace {

bool evenColour(const DrawQuad& q) {
  return q.v[0].color == q.v[1].color && q.v[0].color == q.v[2].color && q.v[0].color == q.v[3].color;
}

// x / 255 for x up to 255 * 255, rounded, as two 16-bit lanes at once.
inline Uint32 divide255(Uint32 lanes) {
  lanes += 0x00800080u;
  return ((lanes + ((lanes >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// An ARGB8888 pixel drawn with alpha `a` (not 0 or 255) over `under`; the result's alpha
// is kept where `alphaMask` says there is one.
inline Uint32 blendOver(Uint32 over, Uint32 a, Uint32 under, Uint32 alphaMask) {
  const Uint32 keep = 255 - a;
  const Uint32 rb = divide255((over & 0x00FF00FFu) * a + (under & 0x00FF00FFu) * keep);
  const Uint32 g = divide255(((over >> 8) & 0xFFu) * a + ((under >> 8) & 0xFFu) * keep);
  const Uint32 underA = alphaMask ? under >> 24 : 255;
  const Uint32 outA = a + divide255(underA * keep);
  return rb | (g << 8) | ((outA << 24) & alphaMask);
}

// An ARGB8888 pixel tinted by `c` (each channel, alpha too, times c / 255).
inline Uint32 tintPixel(Uint32 p, Color4B c) {
  const Uint32 r = divide255(((p >> 16) & 0xFFu) * c.r), g = divide255(((p >> 8) & 0xFFu) * c.g);
  const Uint32 b = divide255((p & 0xFFu) * c.b), a = divide255((p >> 24) * c.a);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// The pixels whose centres lie inside `r`, as a triangle covers them, on an output of
// `w` x `h` pixels; an edge that ends within the output's outer pixel is taken out to
// the output's edge, so that a picture meant to reach it leaves no row or column bare.
// SDL's software renderer cuts a fractional rectangle's place and size down each on its
// own, which can leave the last row or column bare, and two rectangles that meet a gap
// or an overlap between them; whole pixels found so meet exactly.
SDL_Rect pixelsCoveredBy(const SDL_FRect& r, int w, int h) {
  auto first = [](float from, float size) {
    return from > 0 && from < 1 && size > 0 ? 0 : static_cast<int>(std::ceil(from - 0.5f));
  };
  auto end = [](float to, float size, int edge) {
    const float limit = static_cast<float>(edge);
    return to > limit - 1 && to < limit && size > 0 ? edge : static_cast<int>(std::ceil(to - 0.5f));
  };
  const int x0 = first(r.x, r.w), y0 = first(r.y, r.h);
  const int x1 = end(r.x + r.w, r.w, w), y1 = end(r.y + r.h, r.h, h);
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// The texels of a big picture drawn by the renderer itself: ARGB8888 (tinted or not),
// or one byte each standing for a colour of a table (a picture of one colour, kept as its
// alpha: a quarter of the memory, and of the cache lines read while it turns).
struct ArgbTexels {
  static constexpr int kBytes = 4;
  Uint32 at(const Uint8* p) const { return *reinterpret_cast<const Uint32*>(p); }
};
struct TintedTexels {
  static constexpr int kBytes = 4;
  Color4B tint;
  Uint32 at(const Uint8* p) const { return tintPixel(*reinterpret_cast<const Uint32*>(p), tint); }
};
struct TableTexels {
  static constexpr int kBytes = 1;
  const Uint32* colours;  // 256 ARGB8888 colours, tinted
  Uint32 at(const Uint8* p) const { return colours[*p]; }
};

using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Lanes16 = std::uint16_t __attribute__((vector_size(32)));
using Words4 = std::uint32_t __attribute__((vector_size(16)));

// Four ARGB8888 pixels `over` drawn over four `under`, as blendOver() draws each (its
// alpha always kept), in sixteen 16-bit lanes at once (SSE2 or NEON where there is one).
inline void blendFour(const Uint32* over, Uint32* under) {
  Words4 o, u;
  std::memcpy(&o, over, sizeof o);
  std::memcpy(&u, under, sizeof u);
  Words4 alpha = o >> 24;
  alpha |= alpha << 8;
  alpha |= alpha << 16;  // each byte of a pixel its alpha
  // The alpha lanes come out as a + (under's alpha) * (255 - a) / 255.
  const Lanes16 top = __builtin_convertvector(reinterpret_cast<Bytes16>(o | 0xFF000000u), Lanes16);
  const Lanes16 below = __builtin_convertvector(reinterpret_cast<Bytes16>(u), Lanes16);
  const Lanes16 a = __builtin_convertvector(reinterpret_cast<Bytes16>(alpha), Lanes16);
  Lanes16 x = top * a + below * (255 - a) + 128;  // at most 255 * 255 + 128
  x = (x + (x >> 8)) >> 8;                        // x / 255, rounded
  const Bytes16 out = __builtin_convertvector(x, Bytes16);
  std::memcpy(under, &out, sizeof out);
}

// One row's run of a big picture drawn by the renderer itself: `n` pixels from `out`, the
// texel of each at (fu, fv) in 16.16 fixed point, stepped by (du, dv), all inside `src`.
// The texels are read first, then drawn four at a time; a texel of alpha 0 or 255 gives
// the under pixel or itself exactly, so no pixel needs a test.
template <class Texels>
void drawRun(Uint32* out, int n, std::int32_t fu, std::int32_t fv, std::int32_t du, std::int32_t dv,
             const SDL_Surface* src, Texels texels) {
  const auto* first = static_cast<const Uint8*>(src->pixels);
  const int pitch = src->pitch;
  constexpr int kChunk = 32;
  Uint32 over[kChunk];
  while (n > 0) {
    const int m = std::min(n, kChunk);
    Uint32 any = 0, all = 0xFF000000u;
    for (int i = 0; i < m; ++i, fu += du, fv += dv) {
      const Uint32 t = texels.at(first + (fv >> 16) * pitch + (fu >> 16) * Texels::kBytes);
      over[i] = t;
      any |= t, all &= t;
    }
    if ((all >> 24) == 255) {
      std::copy(over, over + m, out);
    } else if ((any >> 24) != 0) {
      int i = 0;
      for (; i + 4 <= m; i += 4) blendFour(over + i, out + i);
      for (; i < m; ++i)
        if (const Uint32 a = over[i] >> 24) out[i] = blendOver(over[i], a, out[i], 0xFF000000u);
    }
    out += m;
    n -= m;
  }
}

// A run of a picture of one byte a pixel drawn over pixels of one colour: each pixel is
// the table's pixel for its texel, that picture's colour already drawn over the colour.
void drawRunOverOneColour(Uint32* out, int n, std::int32_t fu, std::int32_t fv, std::int32_t du, std::int32_t dv,
                          const SDL_Surface* src, const Uint32* drawn) {
  const auto* first = static_cast<const Uint8*>(src->pixels);
  const int pitch = src->pitch;
  for (int i = 0; i < n; ++i, fu += du, fv += dv) out[i] = drawn[first[(fv >> 16) * pitch + (fu >> 16)]];
}

bool opaque(const DrawQuad& q) {
  return q.v[0].color.a == 255 && q.v[1].color.a == 255 && q.v[2].color.a == 255 && q.v[3].color.a == 255;
}

// Relative to the edges' lengths, so that big and small quads are judged alike.
bool nearlyZero(float value, float scale) { return std::fabs(value) <= 1e-4f * scale; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : handle_(std::make_shared<RendererHandle>()) {
  assert(renderer && "SdlRenderer: pass a renderer SDL could create");
  handle_->renderer = renderer;
  SDL_RendererInfo info{};
  softwareSdl_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::string(info.name) == "software";
}

SdlRenderer::~SdlRenderer() {
  for (const PrescaledPicture& p : prescaled_) SDL_DestroyTexture(p.scaled);
  SDL_Renderer* r = handle_->renderer;
  // Textures must see the handle gone before SDL frees their uploads with the renderer.
  handle_.reset();
  SDL_DestroyRenderer(r);
}

Size SdlRenderer::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(handle_->renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(handle_->renderer, batch_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

void SdlRenderer::updateOutput() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(handle_->renderer, &w, &h);
  outputWidth_ = w;
  outputHeight_ = h;
}

SdlRenderer::Shape SdlRenderer::shapeOf(const DrawQuad& q, const ViewMapping& mapping) const {
  Shape s;
  for (int i = 0; i < 4; ++i) s.p[i] = mapping.toPixel(q.v[i].position);
  const Vec2 along = s.p[1] - s.p[0];  // the node's x axis, in pixels (y down)
  const Vec2 up = s.p[3] - s.p[0];     // the node's y axis
  const float w = std::hypot(along.x, along.y), h = std::hypot(up.x, up.y);
  const bool even = evenColour(q);
  // Pictures bigger than a quarter of the screen are backdrops.
  const bool large = w * h > 0.25f * static_cast<float>(outputWidth_) * static_cast<float>(outputHeight_);
  if (const auto* own = dynamic_cast<const SdlTexture*>(q.texture)) {
    // A picture that keeps no pixels of its own has none left once another quad of it was
    // uploaded (the rate-us panel's holder, a little smaller than the panel, is drawn
    // first): it is drawn from that upload instead of being left out.
    if (drawsItself() && large && even && std::fabs(along.x * up.y - along.y * up.x) > 1 && own->canGivePixels()) {
      s.kind = Shape::Direct;
      return s;
    }
    s.texture = own->textureFor(handle_);
  }
  if (!s.texture) {
    const bool upright = s.p[0].y == s.p[1].y && s.p[0].x == s.p[3].x;
    // Shaded from its bottom edge (corners 0 and 1) to its top edge (3 and 2).
    const bool banded = q.v[0].color == q.v[1].color && q.v[2].color == q.v[3].color;
    if (upright && (even || banded)) {
      s.kind = even ? Shape::Fill : Shape::Bands;
      s.dst = {std::min(s.p[0].x, s.p[1].x), std::min(s.p[0].y, s.p[3].y), std::fabs(along.x), std::fabs(up.y)};
    }
    return s;
  }
  if (!even || !nearlyZero(along.x * up.x + along.y * up.y, w * h + 1)) return s;
  const Vec2 u0 = q.v[0].uv, u1 = q.v[1].uv, u2 = q.v[2].uv, u3 = q.v[3].uv;
  // Upright in the texture: u runs along the node's x axis, v along its y axis.
  if (!(u0.x == u3.x && u1.x == u2.x && u0.y == u1.y && u2.y == u3.y && u0.x != u1.x && u0.y != u3.y)) return s;
  int tw = 0, th = 0;
  SDL_QueryTexture(s.texture, nullptr, nullptr, &tw, &th);
  const float left = std::min(u0.x, u1.x), right = std::max(u0.x, u1.x);
  const float top = std::min(u0.y, u3.y), bottom = std::max(u0.y, u3.y);
  s.src = {static_cast<int>(std::lround(left * static_cast<float>(tw))),
           static_cast<int>(std::lround(top * static_cast<float>(th))),
           static_cast<int>(std::lround((right - left) * static_cast<float>(tw))),
           static_cast<int>(std::lround((bottom - top) * static_cast<float>(th)))};
  // The picture's rightward direction on screen gives the angle; a picture whose
  // downward direction then points the other way is mirrored top to bottom.
  const Vec2 rightward = u1.x > u0.x ? along : Vec2{-along.x, -along.y};
  const Vec2 down = u0.y > u3.y ? Vec2{-up.x, -up.y} : up;
  const double angle = std::atan2(rightward.y, rightward.x) * 180.0 / std::numbers::pi;
  s.angle = std::fabs(angle) < 1e-3 ? 0.0 : angle;
  s.mirrored = (rightward.x * down.y - rightward.y * down.x) < 0;
  s.flip = s.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  // Half a turn is a flip both ways: SDL's software renderer turns a copy through a
  // picture of its own whose rounding can leave an edge row bare, and flips it exactly.
  if (std::fabs(std::fabs(s.angle) - 180) < 1e-3) {
    s.angle = 0;
    s.flip = s.mirrored ? SDL_FLIP_HORIZONTAL : static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
  }
  const Vec2 centre{(s.p[0].x + s.p[2].x) * 0.5f, (s.p[0].y + s.p[2].y) * 0.5f};
  s.dst = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  const bool scaled = std::lround(w) != s.src.w || std::lround(h) != s.src.h;
  // Backdrops are turned as triangles: a turned copy is first scaled and turned whole
  // into pictures of its own. Scaled, they are scaled once and kept (see prescale()),
  // since a scaled copy is drawn whole (see drawRects), which for a backdrop would be the
  // whole screen.
  if (s.angle == 0 && s.flip == SDL_FLIP_NONE) {
    if (!scaled) {
      s.kind = Shape::Copy;
    } else {
      s.kind = large ? Shape::Prescaled : Shape::ScaledCopy;
    }
  } else if (!large) {
    s.kind = Shape::Copy;
  }
  return s;
}

SDL_Rect SdlRenderer::placed(const Shape& s) const {
  // A picture drawn at its own size keeps it: only its place is rounded.
  if (s.kind == Shape::Copy && s.angle == 0 && s.flip == SDL_FLIP_NONE && std::lround(s.dst.w) == s.src.w &&
      std::lround(s.dst.h) == s.src.h)
    return {static_cast<int>(std::ceil(s.dst.x - 0.5f)), static_cast<int>(std::ceil(s.dst.y - 0.5f)), s.src.w, s.src.h};
  return pixelsCoveredBy(s.dst, outputWidth_, outputHeight_);
}

SDL_Point SdlRenderer::scaledSize(const Shape& s) const {
  const SDL_Rect at = placed(s);
  return {at.w, at.h};
}

SdlRenderer::PrescaledPicture* SdlRenderer::prescaledFor(const DrawQuad& q, const Shape& s) {
  const SDL_Point size = scaledSize(s);
  for (PrescaledPicture& p : prescaled_) {
    if (p.serial == q.texture->serial() && p.w == size.x && p.h == size.y && p.src.x == s.src.x && p.src.y == s.src.y &&
        p.src.w == s.src.w && p.src.h == s.src.h)
      return &p;
  }
  return nullptr;
}

void SdlRenderer::prescale(const DrawList& list, const ViewMapping& mapping) {
  SDL_Renderer* r = handle_->renderer;
  for (PrescaledPicture& p : prescaled_) p.used = false;
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  bool switched = false;
  for (const DrawQuad& q : list.quads) {
    const Shape s = shapeOf(q, mapping);
    if (s.kind != Shape::Prescaled && !(s.kind == Shape::ScaledCopy && drawsItself())) continue;
    if (PrescaledPicture* kept = prescaledFor(q, s)) {
      kept->used = true;
      continue;
    }
    const SDL_Point size = scaledSize(s);
    if (size.x <= 0 || size.y <= 0) continue;
    SDL_Texture* scaled = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!scaled) continue;  // drawn as triangles, or scaled as a copy, instead
    switched = true;
    SDL_SetRenderTarget(r, scaled);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(s.texture, &mode);
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, s.texture, &s.src, nullptr);
    SDL_SetTextureBlendMode(s.texture, mode);
    SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
    prescaled_.push_back({q.texture->serial(), s.src, size.x, size.y, scaled, true});
  }
  if (switched) SDL_SetRenderTarget(r, previous);
  std::erase_if(prescaled_, [](const PrescaledPicture& p) {
    if (!p.used) SDL_DestroyTexture(p.scaled);
    return !p.used;
  });
}

void SdlRenderer::drawQuad(const DrawQuad& q, const ViewMapping& mapping) {
  SDL_Renderer* r = handle_->renderer;
  Shape s = shapeOf(q, mapping);
  const Color4B c = q.v[0].color;
  if (s.kind == Shape::Prescaled || s.kind == Shape::ScaledCopy) {
    if (const PrescaledPicture* kept = prescaledFor(q, s)) {
      SDL_Texture* scaled = kept->scaled;
      flush();
      SDL_SetTextureColorMod(scaled, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(scaled, c.a);
      // Placed at the whole pixels it was scaled to, so it is never scaled again.
      const SDL_Rect at = placed(s);
      SDL_RenderCopy(r, scaled, nullptr, &at);
      ++counts_.copies;
      return;
    }
    if (s.kind == Shape::Prescaled) s.kind = Shape::Triangles;
  }
  switch (s.kind) {
    case Shape::Copy:
    case Shape::ScaledCopy:
      flush();
      SDL_SetTextureColorMod(s.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(s.texture, c.a);
      {
        const SDL_Rect at = placed(s);
        SDL_RenderCopyEx(r, s.texture, &s.src, &at, s.angle, nullptr, s.flip);
      }
      // Triangles take their tint from their vertices alone.
      SDL_SetTextureColorMod(s.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(s.texture, 255);
      ++counts_.copies;
      return;
    case Shape::Fill:
    case Shape::Bands:
      flush();
      if (drawsItself()) {
        SDL_RenderFlush(r);
        drawBands(q, s);
        ++counts_.fills;
        return;
      }
      // An opaque fill is a copy of its colour: not blended, many times faster.
      if (opaque(q)) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      drawBands(q, s);
      if (opaque(q)) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      ++counts_.fills;
      return;
    case Shape::Direct:
      flush();
      SDL_RenderFlush(r);
      drawDirect(q, s);
      ++counts_.direct;
      return;
    case Shape::Triangles:
    case Shape::Prescaled: break;
  }
  if (s.texture != batch_) {
    flush();
    batch_ = s.texture;
  }
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) {
    const DrawVertex& v = q.v[i];
    vertices_.push_back({{s.p[i].x, s.p[i].y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
  }
  for (const int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  ++counts_.triangles;
}

void SdlRenderer::prepare(const DrawList& list, const ViewMapping& mapping, double seconds) {
  const auto began = std::chrono::steady_clock::now();
  updateOutput();
  for (const DrawQuad& q : list.quads) {
    const auto* own = dynamic_cast<const SdlTexture*>(q.texture);
    if (!own || !own->hasPixels()) continue;
    // As a draw would: the texture uploaded, or a big picture's own pixels made.
    const Shape s = shapeOf(q, mapping);
    if (s.kind == Shape::Direct) directPixels(q, s);
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() > seconds) return;
  }
}

void SdlRenderer::fill(const SDL_Rect& at, Color4B c) {
  if (!drawsItself()) {
    SDL_SetRenderDrawColor(handle_->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(handle_->renderer, &at);
    return;
  }
  SDL_Surface* dst = direct_;
  const int x0 = std::max({at.x, clip_.x, 0}), x1 = std::min({at.x + at.w, clip_.x + clip_.w, dst->w});
  const int y0 = std::max({at.y, clip_.y, 0}), y1 = std::min({at.y + at.h, clip_.y + clip_.h, dst->h});
  if (x0 >= x1 || y0 >= y1 || c.a == 0) return;
  if (c.a == 255) {
    const Uint32 colour = SDL_MapRGBA(dst->format, c.r, c.g, c.b, c.a);
    for (int row = y0; row < y1; ++row) {
      auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + row * dst->pitch);
      std::fill(out + x0, out + x1, colour);
    }
    return;
  }
  // SDL's own blend of a fill, to the level: the colour taken times its alpha, then each
  // channel kept by the rest, both rounded down.
  const Uint32 keep = 255 - c.a;
  const Uint32 r = Uint32{c.r} * c.a / 255, g = Uint32{c.g} * c.a / 255, b = Uint32{c.b} * c.a / 255;
  const bool withAlpha = dst->format->Amask != 0;
  for (int row = y0; row < y1; ++row) {
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + row * dst->pitch);
    for (int col = x0; col < x1; ++col) {
      const Uint32 was = out[col];
      Uint32 blended = ((keep * ((was >> 16) & 255) / 255 + r) << 16) | ((keep * ((was >> 8) & 255) / 255 + g) << 8) |
                       (keep * (was & 255) / 255 + b);
      if (withAlpha) blended |= (keep * (was >> 24) / 255 + c.a) << 24;
      out[col] = blended;
    }
  }
}

Color4B SdlRenderer::rowColourOf(const DrawQuad& q, const Shape& s, int row) {
  if (s.kind == Shape::Fill) return q.v[0].color;
  // The colour a triangle would give the row's centres.
  const float top = s.p[3].y, bottom = s.p[0].y;  // pixel rows of the top and bottom edges
  const Color4B a = q.v[3].color, b = q.v[0].color;
  const float k = std::clamp((static_cast<float>(row) + 0.5f - top) / (bottom - top), 0.0f, 1.0f);
  auto mix = [k](std::uint8_t from, std::uint8_t to) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * k));
  };
  return Color4B{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

void SdlRenderer::drawBands(const DrawQuad& q, const Shape& s) {
  if (s.kind == Shape::Fill) return fill(pixelsCoveredBy(s.dst, outputWidth_, outputHeight_), q.v[0].color);
  // Rows of one colour are one fill.
  const SDL_Rect covered = pixelsCoveredBy(s.dst, outputWidth_, outputHeight_);
  // Only the rows inside the clip are looked at.
  const int first = std::max(covered.y, clip_.y), last = std::min(covered.y + covered.h, clip_.y + clip_.h);
  for (int row = first; row < last;) {
    const Color4B c = rowColourOf(q, s, row);
    int end = row + 1;
    while (end < last && rowColourOf(q, s, end) == c) ++end;
    fill({covered.x, row, covered.w, end - row}, c);
    row = end;
  }
}

SDL_Surface* SdlRenderer::directPixels(const DrawQuad& q, const Shape& s) {
  const auto* own = static_cast<const SdlTexture*>(q.texture);
  // The texture's pixels at the size the whole picture is shown at.
  const Vec2 u0 = q.v[0].uv, u1 = q.v[1].uv, u3 = q.v[3].uv;
  const Vec2 e1 = s.p[1] - s.p[0], e2 = s.p[3] - s.p[0];
  const float spanU = std::max(std::fabs(u1.x - u0.x) + std::fabs(u3.x - u0.x), 1e-6f);
  const float spanV = std::max(std::fabs(u1.y - u0.y) + std::fabs(u3.y - u0.y), 1e-6f);
  const float shownW = std::max(std::hypot(e1.x, e1.y), std::hypot(e2.x, e2.y)) / spanU;
  const float shownH = std::max(std::hypot(e1.x, e1.y), std::hypot(e2.x, e2.y)) / spanV;
  return own->pixelsAtMost(static_cast<int>(std::ceil(shownW)), static_cast<int>(std::ceil(shownH)));
}

void SdlRenderer::drawDirect(const DrawQuad& q, const Shape& s, const DrawQuad* under, const Shape* underShape) {
  const Vec2 u0 = q.v[0].uv, u1 = q.v[1].uv, u3 = q.v[3].uv;
  const Vec2 e1 = s.p[1] - s.p[0], e2 = s.p[3] - s.p[0];
  SDL_Surface* src = directPixels(q, s);
  SDL_Surface* dst = direct_;
  const bool table = src && src->format->format == SDL_PIXELFORMAT_INDEX8 && src->format->palette;
  if (!src || !dst || (!table && src->format->format != SDL_PIXELFORMAT_ARGB8888)) {
    if (under) drawBands(*under, *underShape);
    return;
  }
  // A pixel centre p maps to (s, t) = M (p - p0) on the quad, and to texels through the
  // uv corners.
  const float det = e1.x * e2.y - e1.y * e2.x;
  const float m00 = e2.y / det, m01 = -e2.x / det, m10 = -e1.y / det, m11 = e1.x / det;
  const float sw = static_cast<float>(src->w), sh = static_cast<float>(src->h);
  // Texel change per pixel step in x and in y.
  const float dux = (m00 * (u1.x - u0.x) + m10 * (u3.x - u0.x)) * sw,
              dvx = (m00 * (u1.y - u0.y) + m10 * (u3.y - u0.y)) * sh;
  const float duy = (m01 * (u1.x - u0.x) + m11 * (u3.x - u0.x)) * sw,
              dvy = (m01 * (u1.y - u0.y) + m11 * (u3.y - u0.y)) * sh;
  const float umin = std::min({u0.x, u1.x, u3.x, u1.x + u3.x - u0.x}) * sw;
  const float umax = std::max({u0.x, u1.x, u3.x, u1.x + u3.x - u0.x}) * sw;
  const float vmin = std::min({u0.y, u1.y, u3.y, u1.y + u3.y - u0.y}) * sh;
  const float vmax = std::max({u0.y, u1.y, u3.y, u1.y + u3.y - u0.y}) * sh;
  PixelRect area{};
  {
    float x0 = s.p[0].x, y0 = s.p[0].y, x1 = x0, y1 = y0;
    for (const Vec2& p : s.p) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    area = PixelRect{left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
  }
  const PixelRect c = clip_.clippedTo(dst->w, dst->h);
  const int x0 = std::max(area.x, c.x), x1 = std::min(area.x + area.w, c.x + c.w);
  const int y0 = std::max(area.y, c.y), y1 = std::min(area.y + area.h, c.y + c.h);
  // The fill under is drawn in the same pass where the picture's rows span the clip.
  if (under && !(x0 == c.x && x1 == c.x + c.w && y0 == c.y && y1 == c.y + c.h)) {
    drawBands(*under, *underShape);
    under = nullptr;
  }
  if (x0 >= x1 || y0 >= y1) return;
  const Color4B tint = q.v[0].color;
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  if (SDL_MUSTLOCK(dst)) SDL_LockSurface(dst);
  // 16.16 fixed point along each row.
  constexpr float kOne = 65536.0f;
  const auto stepU = static_cast<std::int32_t>(dux * kOne), stepV = static_cast<std::int32_t>(dvx * kOne);
  const auto lowU = static_cast<std::int32_t>(umin * kOne), highU = static_cast<std::int32_t>(umax * kOne);
  const auto lowV = static_cast<std::int32_t>(vmin * kOne), highV = static_cast<std::int32_t>(vmax * kOne);
  Uint32 colours[256];
  if (table) {
    const SDL_Palette* palette = src->format->palette;
    for (int i = 0; i < 256; ++i) {
      const SDL_Color e = i < palette->ncolors ? palette->colors[i] : SDL_Color{0, 0, 0, 0};
      const Uint32 argb = Uint32{e.a} << 24 | Uint32{e.r} << 16 | Uint32{e.g} << 8 | e.b;
      colours[i] = tinted ? tintPixel(argb, tint) : argb;
    }
  }
  // Given the fill under: each row's colour, and for a picture of one byte a pixel, the
  // pixel each texel gives over each colour that comes (made when first needed).
  Uint32 underPixel[kBand];
  drawnOver_.clear();  // kept between calls only for its room
  auto drawnOverColour = [&](Uint32 colour) -> const Uint32* {
    for (const DrawnOver& d : drawnOver_)
      if (d.under == colour) return d.pixels;
    DrawnOver& d = drawnOver_.emplace_back();
    d.under = colour;
    for (int i = 0; i < 256; ++i) {
      const Uint32 a = colours[i] >> 24;
      d.pixels[i] = a == 0 ? colour : blendOver(colours[i], a, colour, 0xFF000000u);
    }
    return d.pixels;
  };
  if (under) {
    assert(y1 - y0 <= kBand && "drawn over a fill a band at a time");
    for (int y = y0; y < y1; ++y) {
      const Color4B rc = rowColourOf(*under, *underShape, y);
      underPixel[y - y0] = SDL_MapRGBA(dst->format, rc.r, rc.g, rc.b, rc.a);
    }
  }
  // One row's run with the texels this picture has.
  auto run = [&](Uint32* out, int n, std::int32_t fu, std::int32_t fv) {
    if (table) return drawRun(out, n, fu, fv, stepU, stepV, src, TableTexels{colours});
    if (tinted) return drawRun(out, n, fu, fv, stepU, stepV, src, TintedTexels{tint});
    drawRun(out, n, fu, fv, stepU, stepV, src, ArgbTexels{});
  };
  // Row by row, each written whole and in order: the texels a turned picture's row reads
  // lie on a line through it, and the next row reads nearly the same cache lines again.
  for (int y = y0; y < y1; ++y) {
    const float px = static_cast<float>(x0) + 0.5f - s.p[0].x, py = static_cast<float>(y) + 0.5f - s.p[0].y;
    const float u = u0.x * sw + dux * px + duy * py, v = u0.y * sh + dvx * px + dvy * py;
    const auto fu = static_cast<std::int32_t>(u * kOne), fv = static_cast<std::int32_t>(v * kOne);
    // The texels along a row move linearly, so those inside the picture are one run:
    // found from its ends, then drawn without a test a pixel.
    auto inside = [&](int x) {
      const std::int64_t a = fu + std::int64_t{stepU} * (x - x0), b = fv + std::int64_t{stepV} * (x - x0);
      return a >= lowU && a < highU && b >= lowV && b < highV;
    };
    int first = x0, end = x1;
    while (first < end && !inside(first)) ++first;
    while (end > first && !inside(end - 1)) --end;
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
    const int skipped = first - x0;
    if (under) {
      const Uint32 colour = underPixel[y - y0];
      if (table) {
        std::fill(row + x0, row + first, colour);
        std::fill(row + end, row + x1, colour);
        if (first < end)
          drawRunOverOneColour(row + first, end - first, fu + stepU * skipped, fv + stepV * skipped, stepU, stepV, src,
                               drawnOverColour(colour));
        continue;
      }
      std::fill(row + x0, row + x1, colour);
    }
    if (first == end) continue;
    run(row + first, end - first, fu + stepU * skipped, fv + stepV * skipped);
  }
  if (SDL_MUSTLOCK(dst)) SDL_UnlockSurface(dst);
}

bool SdlRenderer::covers(const Shape& s, const PixelRect& area) const {
  if (s.kind != Shape::Fill && s.kind != Shape::Bands) return false;
  const SDL_Rect p = pixelsCoveredBy(s.dst, outputWidth_, outputHeight_);
  return PixelRect{p.x, p.y, p.w, p.h}.contains(area);
}

void SdlRenderer::clear(Color4B c) {
  SDL_Renderer* r = handle_->renderer;
  if (!drawsItself()) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    const SDL_Rect rect{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderFillRect(r, &rect);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_Surface* dst = direct_;
  const PixelRect a = clip_.clippedTo(dst->w, dst->h);
  const Uint32 colour = SDL_MapRGBA(dst->format, c.r, c.g, c.b, c.a);
  for (int row = a.y; row < a.y + a.h; ++row) {
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + row * dst->pitch);
    std::fill(out + a.x, out + a.x + a.w, colour);
  }
}

void SdlRenderer::drawQuads(const DrawList& list, const ViewMapping& mapping, const PixelRect* clip) {
  SDL_Renderer* r = handle_->renderer;
  const PixelRect area = clip ? *clip : PixelRect{0, 0, outputWidth_, outputHeight_};
  const SDL_Rect rect{area.x, area.y, area.w, area.h};
  SDL_RenderSetClipRect(r, clip ? &rect : nullptr);
  // Solid shapes blend by the renderer's draw mode, textured ones by the texture's.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  batch_ = nullptr;
  clip_ = area;
  // What an opaque upright rectangle covers whole need not be drawn before it, nor, when
  // this class draws into the surface itself, cleared.
  std::size_t from = 0;
  bool covered = false;
  for (std::size_t i = list.quads.size(); i-- > 0 && !covered;) {
    const DrawQuad& q = list.quads[i];
    if (!q.texture && opaque(q) && covers(shapeOf(q, mapping), area)) {
      from = i;
      covered = true;
    }
  }
  counts_.hidden += static_cast<int>(from);
  const std::size_t n = list.quads.size();
  // The quads this class draws itself that come first (a backdrop's fills and the picture
  // over them) are drawn a band of rows at a time, so that each pixel is still in the
  // cache when the next one draws over it.
  std::size_t own = from;
  if (drawsItself()) {
    while (own < n) {
      const Shape::Kind kind = shapeOf(list.quads[own], mapping).kind;
      if (kind != Shape::Fill && kind != Shape::Bands && kind != Shape::Direct) break;
      ++own;
    }
  }
  // An opaque fill that covers the area with a big picture straight over it (a backdrop
  // over its gradient) is drawn in the picture's pass: each pixel written once.
  std::size_t next = from;
  Shape underShape, overShape;
  if (covered && own >= from + 2) {
    underShape = shapeOf(list.quads[from], mapping);
    overShape = shapeOf(list.quads[from + 1], mapping);
    if (overShape.kind == Shape::Direct) next = from + 2;
  }
  const Counts before = counts_;
  for (int y = area.y; y < area.y + area.h; y += kBand) {
    clip_ = own > from ? PixelRect{area.x, y, area.w, std::min(kBand, area.y + area.h - y)} : area;
    if (!covered || !drawsItself()) clear(list.clearColor);
    if (next > from) {
      flush();
      SDL_RenderFlush(r);
      drawDirect(list.quads[from + 1], overShape, &list.quads[from], &underShape);
    }
    for (std::size_t i = next; i < own; ++i)
      if (DamageTracker::bounds(list.quads[i], mapping).intersects(clip_)) drawQuad(list.quads[i], mapping);
    if (own == from) break;
  }
  if (own > from) {
    // Counted once each, however many bands they were drawn in.
    counts_ = before;
    for (std::size_t i = from; i < own; ++i) {
      if (!DamageTracker::bounds(list.quads[i], mapping).intersects(area)) continue;
      ++(shapeOf(list.quads[i], mapping).kind == Shape::Direct ? counts_.direct : counts_.fills);
    }
  }
  clip_ = area;
  for (std::size_t i = own; i < n; ++i) {
    const DrawQuad& q = list.quads[i];
    if (clip && !DamageTracker::bounds(q, mapping).intersects(*clip)) continue;
    drawQuad(q, mapping);
  }
  flush();
  if (clip) SDL_RenderSetClipRect(r, nullptr);
}

void SdlRenderer::draw(const DrawList& list, const ViewMapping& mapping) {
  counts_ = {};
  updateOutput();
  prescale(list, mapping);
  drawQuads(list, mapping, nullptr);
}

void SdlRenderer::drawRects(const DrawList& list, const ViewMapping& mapping, std::vector<PixelRect>& rects) {
  counts_ = {};
  updateOutput();
  prescale(list, mapping);
  // SDL's software renderer samples a scaled copy differently once a clip cuts it, which
  // would leave seams where a redrawn rectangle cuts a still picture. Drawing into the
  // window's own pixels, every scaled copy is scaled once, as SDL scales a whole one, and
  // the part a rectangle holds copied (a card under a flying star costs only the star's
  // place). Otherwise a rectangle that cuts one grows until it cuts none, and grown
  // rectangles that meet are merged (a star over a board's cards is then one rectangle
  // with the cards it touches, each copy drawn once, as SDL scales a clipped copy at nearly
  // the cost of a whole one). Drawing a pixel again gives it the colour a full redraw would.
  if (softwareSdl_ && !drawsItself()) {
    std::vector<PixelRect> copies;
    for (const DrawQuad& q : list.quads)
      if (shapeOf(q, mapping).kind == Shape::ScaledCopy)
        copies.push_back(DamageTracker::bounds(q, mapping).clippedTo(outputWidth_, outputHeight_));
    auto cuts = [](const PixelRect& rect, const PixelRect& copy) {
      return rect.intersects(copy) && !rect.contains(copy);
    };
    std::vector<bool> grown(rects.size(), false);
    for (bool changed = true; changed;) {
      changed = false;
      for (std::size_t i = 0; i < rects.size(); ++i) {
        for (const PixelRect& b : copies) {
          if (!cuts(rects[i], b)) continue;
          rects[i] = rects[i].united(b);
          grown[i] = true;
          changed = true;
        }
      }
      for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = rects.size(); j-- > i + 1;) {
          if (!(grown[i] || grown[j]) || !rects[i].intersects(rects[j])) continue;
          rects[i] = rects[i].united(rects[j]);
          grown[i] = true;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          grown.erase(grown.begin() + static_cast<std::ptrdiff_t>(j));
          changed = true;
        }
      }
    }
  }
  for (const PixelRect& rect : rects) drawQuads(list, mapping, &rect);
}

}  // namespace zuka
