/*
 * Wraps a cairo image surface and its context, and supplies the paths, paints and text placement
 * that the pictures are built from. A Canvas copies the global density when it is made, drawing
 * then goes through its context in design units, and rgba() turns the finished pixels into
 * straight colour for savePng(). The path helpers only leave a current path; a fill or stroke
 * helper has to follow and uses it up. Text helpers share one font face, loaded on first use, and
 * restore the context's state afterwards.
 */
#include "Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>

#include "Sources.h"
#include FT_FREETYPE_H
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace zuka::assets {

Colour hex(unsigned rgb, double alpha) {
  // Each byte becomes a fraction of 255: 0x1E88E5 gives 30/255, 136/255 and 229/255. Bits above
  // the lowest 24 are ignored.
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Colour mix(Colour a, Colour b, double t) {
  // With t = 0 the result is a, with t = 1 it is b. Alpha is blended too, and t is not clamped.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace {
// Read when a canvas is constructed; canvases that already exist keep the density they copied.
int currentDensity = 1;
}  // namespace

void setDrawingDensity(int pixelsPerUnit) {
  if (pixelsPerUnit < 1 || pixelsPerUnit > 3) throw std::runtime_error("drawing density must be 1, 2 or 3");
  currentDensity = pixelsPerUnit;
}

int drawingDensity() { return currentDensity; }

namespace {
// A surface with `density` pixels a unit: drawing on it, and painting it onto another
// surface, is in units.
cairo_surface_t* unitSurface(int width, int height, int density) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * density, height * density);
  // A 100 x 50 unit surface at density 2 has 200 x 100 pixels, and the device scale lets callers
  // go on using 100 x 50.
  if (density != 1) cairo_surface_set_device_scale(s, density, density);
  return s;
}
}  // namespace

// The members are initialised in the order the class declares them: density_ must come before
// surface_, and surface_ before cr_, because each feeds the next.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      density_(currentDensity),
      surface_(unitSurface(width, height, density_)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

std::vector<unsigned char> Canvas::rgba() const {
  // Finishes any pending drawing, so that the memory read below holds the final pixels.
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  // The stride is in bytes and may exceed four bytes times the width, so rows are located by it
  // and not by w.
  const int stride = cairo_image_surface_get_stride(surface_);
  const int w = pixelWidth(), h = pixelHeight();
  std::vector<unsigned char> out(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // cairo keeps native-endian premultiplied ARGB words.
      const auto* px = reinterpret_cast<const std::uint32_t*>(data + y * stride) + x;
      const std::uint32_t v = *px;
      const unsigned a = v >> 24;
      unsigned r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
      // Alpha 0 would divide by zero and alpha 255 needs no change. Otherwise adding a / 2 rounds
      // to nearest: a stored red of 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      if (a != 0 && a != 255) {
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
      }
      unsigned char* o = &out[(static_cast<std::size_t>(y) * w + x) * 4];
      o[0] = static_cast<unsigned char>(a ? r : 0);
      o[1] = static_cast<unsigned char>(a ? g : 0);
      o[2] = static_cast<unsigned char>(a ? b : 0);
      o[3] = static_cast<unsigned char>(a);
    }
  return out;
}

void Canvas::savePng(const std::string& path) const {
  const std::vector<unsigned char> px = rgba();
  if (!stbi_write_png(path.c_str(), pixelWidth(), pixelHeight(), 4, px.data(), pixelWidth() * 4))
    throw std::runtime_error("cannot write " + path);
}

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Limits the radius to half the shorter side so that the corner arcs cannot overlap: a 10 x 40
  // box asked for radius 20 gets 5.
  const double r = std::min(radius, std::min(w, h) / 2);
  // Without a new sub-path, cairo would join the previous current point to the first arc with a
  // line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    // Vertices alternate between the two radii, 180 / points degrees apart. Five points give ten
    // vertices at 36 degree steps, starting at -90, which is up because y grows downwards.
    const double a = -M_PI / 2 + i * M_PI / points;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void regularPolygon(cairo_t* cr, double cx, double cy, double radius, int sides, double turnDeg) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < sides; ++i) {
    // With six sides, a turn of 30 degrees puts the first corner at -60 degrees, which gives the
    // hexagon a flat top.
    const double a = -M_PI / 2 + turnDeg * M_PI / 180 + i * 2 * M_PI / sides;
    cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
  }
  cairo_close_path(cr);
}

void fillAndOutline(cairo_t* cr, Colour fill, Colour outline, double width) {
  setColour(cr, fill);
  if (width > 0) {
    // The path has to survive the fill for the stroke to use it. The stroke is centred on the
    // edge, so half the width covers the fill. Both branches end with an empty path.
    cairo_fill_preserve(cr);
    setColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

void setVerticalGradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so only the local one is dropped here.
  cairo_pattern_destroy(p);
}

namespace {

cairo_font_face_t* textFace() {
  // The static runs the loader once; if it throws, the next call tries again.
  static cairo_font_face_t* face = [] {
    FT_Library lib = nullptr;
    FT_Face ft = nullptr;
    if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, sources::textFontBold, 0, &ft) != 0)
      throw std::runtime_error(std::string("cannot load the font ") + sources::textFontBold);
    // The face lives as long as the process: pictures are drawn until exit.
    return cairo_ft_font_face_create_for_ft_face(ft, 0);
  }();
  return face;
}

void selectText(cairo_t* cr, double size) {
  cairo_set_font_face(cr, textFace());
  cairo_set_font_size(cr, size);
  cairo_font_options_t* opt = cairo_font_options_create();
  // Without hinting, glyphs and their metrics scale in proportion to the size, which fitTextSize()
  // relies on when it measures once and multiplies.
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
}

}  // namespace

void textInkSize(cairo_t* cr, const std::string& text, double size, double& w, double& h) {
  cairo_save(cr);
  selectText(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_restore(cr);
  w = e.width;
  h = e.height;
}

double fitTextSize(cairo_t* cr, const std::string& text, double size, double maxW, double maxH) {
  double w = 0, h = 0;
  textInkSize(cr, text, size, w, h);
  // The tighter side decides and text is never enlarged. Ink of 224 x 150 in a 112 x 112 box gives
  // min(1, 0.5, 0.747), so size 200 becomes 100. A side without ink sets no limit.
  const double k = std::min({1.0, w > 0 ? maxW / w : 1.0, h > 0 ? maxH / h : 1.0});
  return size * k;
}

namespace {

void paintTextPath(cairo_t* cr, const std::string& text, Colour fill, Colour outline, double outlineWidth) {
  cairo_text_path(cr, text.c_str());
  if (outlineWidth > 0) {
    setColour(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    // The outline goes down first and the fill then hides its inner half, so glyphs keep their
    // full weight and about half of outlineWidth shows.
    cairo_stroke_preserve(cr);
  }
  setColour(cr, fill);
  cairo_fill(cr);
}

}  // namespace

void drawTextOnBaseline(cairo_t* cr, const std::string& text, double left, double baseline, double size, Colour fill,
                        Colour outline, double outlineWidth) {
  cairo_save(cr);
  selectText(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, left - e.x_bearing, baseline);
  paintTextPath(cr, text, fill, outline, outlineWidth);
  cairo_restore(cr);
}

void drawText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Colour fill, Colour outline,
              double outlineWidth) {
  cairo_save(cr);
  selectText(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // Bearings run from the text origin to the ink's top left corner. For ink 40 high with a y
  // bearing of -40, cy = 65 puts the baseline at 85 and the ink from 45 to 85.
  cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
  paintTextPath(cr, text, fill, outline, outlineWidth);
  cairo_restore(cr);
}

}  // namespace zuka::assets
