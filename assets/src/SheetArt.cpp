#include "SheetArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Catalog.h"
#include "Sizes.h"
#include "UiArt.h"

namespace zuka::assets {

namespace {

const Colour ink = hex(0x263238);
const Colour iconBlue = hex(0x1565C0);

std::unique_ptr<Canvas> speakerIcon() {
  auto c = std::make_unique<Canvas>(sizes::sliderIcon.w, sizes::sliderIcon.h);
  cairo_t* cr = c->cr();
  cairo_move_to(cr, 6, 24);
  cairo_line_to(cr, 18, 24);
  cairo_line_to(cr, 34, 9);
  cairo_line_to(cr, 34, 55);
  cairo_line_to(cr, 18, 40);
  cairo_line_to(cr, 6, 40);
  cairo_close_path(cr);
  setColour(cr, iconBlue);
  cairo_fill(cr);
  cairo_set_line_width(cr, 5);
  for (int i = 0; i < 2; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, 34, 32, 12 + 11 * i, -0.9, 0.9);
    cairo_stroke(cr);
  }
  return c;
}

std::unique_ptr<Canvas> musicIcon() {
  auto c = std::make_unique<Canvas>(sizes::sliderIcon.w, sizes::sliderIcon.h);
  cairo_t* cr = c->cr();
  setColour(cr, iconBlue);
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 16 + 30 * i, 50 - 6 * i);
    cairo_rotate(cr, -0.4);
    cairo_scale(cr, 10, 7.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, 24, 48);
  cairo_line_to(cr, 24, 12);
  cairo_move_to(cr, 54, 42);
  cairo_line_to(cr, 54, 6);
  cairo_stroke(cr);
  cairo_move_to(cr, 21.5, 10);
  cairo_line_to(cr, 56.5, 3);
  cairo_line_to(cr, 56.5, 12);
  cairo_line_to(cr, 21.5, 19);
  cairo_close_path(cr);
  cairo_fill(cr);
  return c;
}

std::unique_ptr<Canvas> ball() {
  const sizes::Size s = sizes::logoBall;
  auto c = std::make_unique<Canvas>(s.w, s.h);
  cairo_t* cr = c->cr();
  const double k = s.w / 2.0, r = k - 2;
  static const unsigned colours[] = {0xE53935, 0xFFFFFF, 0xFDD835, 0xFFFFFF, 0x1E88E5, 0xFFFFFF};
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, k, k);
    cairo_arc(cr, k, k, r, i * M_PI / 3 - M_PI / 2, (i + 1) * M_PI / 3 - M_PI / 2);
    cairo_close_path(cr);
    setColour(cr, hex(colours[i]));
    cairo_fill(cr);
  }
  cairo_arc(cr, k, k, r, 0, 2 * M_PI);
  setColour(cr, ink);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_arc(cr, k - r * 0.35, k - r * 0.4, r * 0.18, 0, 2 * M_PI);
  setColour(cr, hex(0xFFFFFF, 0.7));
  cairo_fill(cr);
  return c;
}

// Letters stand on the frame's bottom edge (the game anchors them there);
// the frame is twice the x-height tall so that the ball, which comes to
// rest at half the frame height above the base, sits on the "v".
std::unique_ptr<Canvas> logoLetter(const std::string& letter, Colour colour) {
  const double xh = sizes::logoLetterXHeight;
  Canvas probe(1, 1);
  double xw = 0, xhInk = 0;
  textInkSize(probe.cr(), "x", 100, xw, xhInk);
  const double size = 100 * xh / xhInk;
  double w = 0, h = 0;
  textInkSize(probe.cr(), letter, size, w, h);
  const int margin = 4;
  const int frameW = static_cast<int>(std::ceil(w)) + 2 * margin;
  const int frameH = static_cast<int>(2 * xh);
  auto c = std::make_unique<Canvas>(frameW, frameH);
  // Place the baseline `margin` above the bottom: centre the ink on the
  // height it has above the baseline (no letter here has a descender).
  drawText(c->cr(), letter, frameW / 2.0, frameH - margin - h / 2.0, size, colour, ink, 4);
  return c;
}

}  // namespace

std::map<std::string, std::unique_ptr<Canvas>> makeSheetFrames() {
  std::map<std::string, std::unique_ptr<Canvas>> f;
  f["dzwiek.png"] = speakerIcon();
  f["muzyka.png"] = musicIcon();
  f["anim_pilka.png"] = ball();
  const char* letters[] = {"t", "o", "v", "i", "m", "e", "k"};
  static const unsigned colours[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x3949AB, 0x8E24AA};
  std::vector<double> widths;
  for (int i = 0; i < 7; ++i) {
    auto c = logoLetter(letters[i], hex(colours[i]));
    widths.push_back(c->width());
    f[std::string("anim_") + letters[i] + ".png"] = std::move(c);
  }
  // The game puts the last letter at x 232.89 from the star's left edge and
  // each other letter 0.55 of the two widths left of its neighbour; a star
  // as wide as first + last letter position centres the word under it.
  double x = 232.88892;
  for (int k = 5; k >= 0; --k)
    x -= 0.55 * (widths[static_cast<std::size_t>(k) + 1] + widths[static_cast<std::size_t>(k)]);
  const int side = std::clamp(static_cast<int>(std::lround(x + 232.88892)), 110, 240);
  auto star = std::make_unique<Canvas>(side, side);
  drawHappyStar(star->cr(), side / 2.0, side / 2.0 + side * 0.03, side / 2.0 - 4);
  f["star.png"] = std::move(star);

  for (const SheetRecipe& sheet : sheets())
    for (const std::string& name : sheet.frames)
      if (!f.count(name)) throw std::logic_error("no drawing for frame " + name);
  return f;
}

}  // namespace zuka::assets
