/*
 * Turns an emoji sequence into a picture on a cairo context. HarfBuzz shapes the text into glyphs,
 * FreeType loads each glyph's colour bitmap, and cairo paints the copies scaled to fit a square
 * box. Drawing takes two passes, because scale and position depend on the ink bounds of the whole
 * sequence. One shared font, opened on first use, serves the callers of emoji().
 */
#include "Emoji.h"

#include <ft2build.h>

#include "Sources.h"
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace zuka::assets {

struct EmojiFont::Impl {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
};

EmojiFont::EmojiFont(const char* path) : impl_(new Impl) {
  if (FT_Init_FreeType(&impl_->lib) != 0 || FT_New_Face(impl_->lib, path, 0, &impl_->face) != 0)
    throw std::runtime_error(std::string("cannot open the emoji font ") + path);
  // A bitmap-only colour font: pick its (single) strike and scale later.
  if (impl_->face->num_fixed_sizes > 0) FT_Select_Size(impl_->face, 0);
  // Created after the strike is chosen, since HarfBuzz takes its scale from the face's current
  // size. It holds its own reference to the face.
  impl_->font = hb_ft_font_create_referenced(impl_->face);
}

// Released in reverse order of creation: the font refers to the face, and the face belongs to the
// library.
EmojiFont::~EmojiFont() {
  hb_font_destroy(impl_->font);
  FT_Done_Face(impl_->face);
  FT_Done_FreeType(impl_->lib);
  delete impl_;
}

void EmojiFont::draw(cairo_t* cr, const std::string& utf8, double cx, double cy, double box) const {
  hb_buffer_t* buf = hb_buffer_create();
  hb_buffer_add_utf8(buf, utf8.c_str(), -1, 0, -1);
  hb_buffer_guess_segment_properties(buf);
  // Shaping can join several code points into one glyph, as with a flag's two letters. Afterwards
  // `codepoint` holds a glyph index, and 0 means the font lacks the character.
  hb_shape(impl_->font, buf, nullptr, 0);
  unsigned count = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);

  struct Piece {
    cairo_surface_t* img;
    double x;  // left of the bitmap in font pixels
    double y;  // top of the bitmap, y down from the baseline
    int w, h;
  };
  std::vector<Piece> pieces;
  double pen = 0;
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (unsigned i = 0; i < count; ++i) {
    const FT_UInt gid = info[i].codepoint;
    if (gid == 0 || FT_Load_Glyph(impl_->face, gid, FT_LOAD_COLOR) != 0) {
      hb_buffer_destroy(buf);
      throw std::runtime_error("the emoji font has no picture for \"" + utf8 + "\"");
    }
    // The next FT_Load_Glyph overwrites this slot, so the pixels are copied out below.
    FT_GlyphSlot slot = impl_->face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
      hb_buffer_destroy(buf);
      throw std::runtime_error("the emoji font has no colour bitmap for \"" + utf8 + "\"");
    }
    const FT_Bitmap& bm = slot->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    // FreeType's BGRA is premultiplied, as cairo's ARGB32 is on little-endian.
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* dst = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    // Copied row by row because cairo's stride and FreeType's pitch may differ.
    for (int row = 0; row < h; ++row)
      std::memcpy(dst + row * stride, bm.buffer + row * bm.pitch, static_cast<std::size_t>(w) * 4);
    cairo_surface_mark_dirty(img);
    const double x = pen + slot->bitmap_left;
    const double y = -slot->bitmap_top;
    pieces.push_back({img, x, y, w, h});
    // Measure the ink, not the bitmap: the strikes carry uneven margins.
    int inkL = w, inkR = -1, inkT = h, inkB = -1;
    // Byte 3 of a pixel is alpha; values up to 8 count as empty.
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col)
        if (bm.buffer[row * bm.pitch + col * 4 + 3] > 8) {
          inkL = std::min(inkL, col);
          inkR = std::max(inkR, col);
          inkT = std::min(inkT, row);
          inkB = std::max(inkB, row);
        }
    if (inkR >= 0) {
      left = std::min(left, x + inkL);
      right = std::max(right, x + inkR + 1);
      top = std::min(top, y + inkT);
      bottom = std::max(bottom, y + inkB + 1);
    }
    // Advances are in 26.6 fixed point, 64 units to a pixel.
    pen += slot->advance.x / 64.0;
  }
  hb_buffer_destroy(buf);
  if (pieces.empty()) throw std::runtime_error("nothing to draw for \"" + utf8 + "\"");

  // The longer side fills the box: ink 100 by 50 in a box of 200 gives k = 2, drawn 200 by 100
  // around (cx, cy).
  const double k = box / std::max(right - left, bottom - top);
  cairo_save(cr);
  cairo_translate(cr, cx - k * (left + right) / 2, cy - k * (top + bottom) / 2);
  cairo_scale(cr, k, k);
  for (const Piece& p : pieces) {
    cairo_set_source_surface(cr, p.img, p.x, p.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_surface_destroy(p.img);
  }
  cairo_restore(cr);
}

const EmojiFont& emoji() {
  static const EmojiFont font(sources::emojiFont);
  return font;
}

}  // namespace zuka::assets
