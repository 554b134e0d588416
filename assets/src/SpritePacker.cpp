/*
 * Tries square areas of 128 to 2048 pixels a side and takes the first that holds every frame. The
 * texture is then cut to the used extent, so its sides need not be powers of two. Frames are
 * borrowed and must outlive the call.
 */
#include "SpritePacker.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace zuka::assets {

namespace {
// Transparent pixels between frames keep filtering from bleeding a
// neighbour's edge into a frame when it is scaled.
constexpr int kGap = 2;
}  // namespace

PackedSheet packSheet(const std::string& textureName,
                      const std::vector<std::pair<std::string, const Canvas*>>& frames) {
  for (int side = 128; side <= 2048; side *= 2) {
    std::vector<stbrp_rect> rects(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
      rects[i].id = static_cast<int>(i);
      rects[i].w = frames[i].second->width() + kGap;
      rects[i].h = frames[i].second->height() + kGap;
    }
    stbrp_context ctx;
    // With as many nodes as the area is wide, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(side));
    stbrp_init_target(&ctx, side, side, nodes.data(), static_cast<int>(nodes.size()));
    // Zero means that at least one rectangle found no place, so the next size starts afresh.
    if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) continue;

    int usedW = 0, usedH = 0;
    for (const stbrp_rect& r : rects) {
      usedW = std::max(usedW, r.x + r.w);
      usedH = std::max(usedH, r.y + r.h);
    }
    PackedSheet out;
    out.texture = std::make_unique<Canvas>(usedW, usedH);
    out.description.texture = textureName;
    out.description.width = usedW;
    out.description.height = usedH;
    cairo_t* cr = out.texture->cr();
    for (const stbrp_rect& r : rects) {
      const auto& [name, picture] = frames[static_cast<std::size_t>(r.id)];
      cairo_set_source_surface(cr, picture->surface(), r.x, r.y);
      cairo_paint(cr);
      // The described size leaves out the gap that the packed rectangle includes.
      out.description.frames.push_back({name, r.x, r.y, picture->width(), picture->height()});
    }
    return out;
  }
  throw std::runtime_error("sprite sheet " + textureName + " does not fit 2048 x 2048");
}

}  // namespace zuka::assets
