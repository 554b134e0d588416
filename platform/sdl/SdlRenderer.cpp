#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace zuka {

namespace {

bool evenColour(const DrawQuad& q) {
  return q.v[0].color == q.v[1].color && q.v[0].color == q.v[2].color && q.v[0].color == q.v[3].color;
}

// Relative to the edges' lengths, so that big and small quads are judged alike.
bool nearlyZero(float value, float scale) { return std::fabs(value) <= 1e-4f * scale; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : handle_(std::make_shared<RendererHandle>()) {
  assert(renderer && "SdlRenderer: pass a renderer SDL could create");
  handle_->renderer = renderer;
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
  if (const auto* own = dynamic_cast<const SdlTexture*>(q.texture)) s.texture = own->textureFor(handle_);
  for (int i = 0; i < 4; ++i) s.p[i] = mapping.toPixel(q.v[i].position);
  const Vec2 along = s.p[1] - s.p[0];  // the node's x axis, in pixels (y down)
  const Vec2 up = s.p[3] - s.p[0];     // the node's y axis
  const float w = std::hypot(along.x, along.y), h = std::hypot(up.x, up.y);
  const bool even = evenColour(q);
  if (!s.texture) {
    if (even && s.p[0].y == s.p[1].y && s.p[0].x == s.p[3].x) {
      s.kind = Shape::Fill;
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
  const Vec2 centre{(s.p[0].x + s.p[2].x) * 0.5f, (s.p[0].y + s.p[2].y) * 0.5f};
  s.dst = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  const bool scaled = std::lround(w) != s.src.w || std::lround(h) != s.src.h;
  // Pictures bigger than a quarter of the screen (backdrops) are turned as triangles: a
  // turned copy is first scaled and turned whole into pictures of its own. Scaled, they
  // are scaled once and kept (see prescale()), since a scaled copy is drawn whole (see
  // drawRects), which for a backdrop would be the whole screen.
  const bool large = w * h > 0.25f * static_cast<float>(outputWidth_) * static_cast<float>(outputHeight_);
  if (s.angle == 0 && !s.mirrored) {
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

SdlRenderer::PrescaledPicture* SdlRenderer::prescaledFor(const DrawQuad& q, const Shape& s) {
  const int w = static_cast<int>(std::lround(s.dst.w)), h = static_cast<int>(std::lround(s.dst.h));
  for (PrescaledPicture& p : prescaled_) {
    if (p.serial == q.texture->serial() && p.w == w && p.h == h && p.src.x == s.src.x && p.src.y == s.src.y &&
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
    if (s.kind != Shape::Prescaled) continue;
    if (PrescaledPicture* kept = prescaledFor(q, s)) {
      kept->used = true;
      continue;
    }
    const int w = static_cast<int>(std::lround(s.dst.w)), h = static_cast<int>(std::lround(s.dst.h));
    SDL_Texture* scaled = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!scaled) continue;  // drawn as triangles instead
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
    prescaled_.push_back({q.texture->serial(), s.src, w, h, scaled, true});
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
  if (s.kind == Shape::Prescaled) {
    if (const PrescaledPicture* kept = prescaledFor(q, s)) {
      SDL_Texture* scaled = kept->scaled;
      flush();
      SDL_SetTextureColorMod(scaled, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(scaled, c.a);
      // Placed at the whole pixel a copy of its size would take, so it is never scaled.
      const SDL_FRect at{s.dst.x, s.dst.y, static_cast<float>(std::lround(s.dst.w)),
                         static_cast<float>(std::lround(s.dst.h))};
      SDL_RenderCopyF(r, scaled, nullptr, &at);
      ++counts_.copies;
      return;
    }
    s.kind = Shape::Triangles;
  }
  switch (s.kind) {
    case Shape::Copy:
    case Shape::ScaledCopy:
      flush();
      SDL_SetTextureColorMod(s.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(s.texture, c.a);
      SDL_RenderCopyExF(r, s.texture, &s.src, &s.dst, s.angle, nullptr, s.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
      // Triangles take their tint from their vertices alone.
      SDL_SetTextureColorMod(s.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(s.texture, 255);
      ++counts_.copies;
      return;
    case Shape::Fill:
      flush();
      SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(r, &s.dst);
      ++counts_.fills;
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

void SdlRenderer::drawQuads(const DrawList& list, const ViewMapping& mapping, const PixelRect* clip) {
  SDL_Renderer* r = handle_->renderer;
  // Solid shapes blend by the renderer's draw mode, textured ones by the texture's.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
  if (clip) {
    const SDL_Rect rect{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(r, &rect);
    SDL_RenderFillRect(r, &rect);
  } else {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderClear(r);
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  batch_ = nullptr;
  for (const DrawQuad& q : list.quads) {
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
  // A scaled copy samples its picture differently once a clip cuts it, which would leave
  // seams where a redrawn rectangle cuts a still picture; so a rectangle that cuts one
  // grows to take it whole. Drawing a pixel in two rectangles gives it the same colour.
  std::vector<PixelRect> scaledCopies;
  for (const DrawQuad& q : list.quads)
    if (shapeOf(q, mapping).kind == Shape::ScaledCopy)
      scaledCopies.push_back(DamageTracker::bounds(q, mapping).clippedTo(outputWidth_, outputHeight_));
  for (bool grew = true; grew;) {
    grew = false;
    for (const PixelRect& b : scaledCopies) {
      for (PixelRect& rect : rects) {
        if (!rect.intersects(b) || rect.contains(b)) continue;
        rect = rect.united(b);
        grew = true;
      }
    }
  }
  for (const PixelRect& rect : rects) drawQuads(list, mapping, &rect);
}

}  // namespace zuka
