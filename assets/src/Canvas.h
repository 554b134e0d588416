#pragma once
// A picture being drawn: a cairo ARGB surface of a fixed size in design units,
// saved as a PNG with no metadata so that the same drawing gives the same bytes.
// Every picture is drawn in design units; the drawing density (pixels per
// unit, 1 for the game's base set) is the one place where the sets for dense
// screens differ: a canvas has that many pixels a unit, and a canvas painted
// onto another keeps its size in units. Also the small drawing vocabulary
// that all pictures share.

#include <cairo.h>

#include <string>
#include <vector>

namespace zuka::assets {

struct Colour {
  double r, g, b, a = 1.0;
};

// 0xRRGGBB to a colour.
Colour hex(unsigned rgb, double alpha = 1.0);
Colour mix(Colour a, Colour b, double t);

// Pixels per design unit of the canvases made from now on (1, 2 or 3). Pictures
// are drawn on one thread; set it between pictures, never while one is drawn.
void setDrawingDensity(int pixelsPerUnit);
int drawingDensity();

class Canvas {
 public:
  // `width` x `height` design units, at the drawing density.
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  // In design units.
  int width() const { return width_; }
  int height() const { return height_; }
  int density() const { return density_; }
  int pixelWidth() const { return width_ * density_; }
  int pixelHeight() const { return height_ * density_; }

  // Straight (not premultiplied) RGBA rows of pixels, top to bottom.
  std::vector<unsigned char> rgba() const;
  // Throws std::runtime_error when the file cannot be written.
  void savePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  int density_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void setColour(cairo_t* cr, Colour c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A star with `points` tips, the first pointing up.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);
void regularPolygon(cairo_t* cr, double cx, double cy, double radius, int sides, double turnDeg = 0);
// Fills the current path, then strokes it with an outline (width 0: none).
void fillAndOutline(cairo_t* cr, Colour fill, Colour outline, double width);
// A vertical gradient from `top` to `bottom` over the y range, as the source.
void setVerticalGradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom);

// Text in the game's child-friendly typeface, centred on its ink at (cx, cy).
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Colour fill,
              Colour outline = {0, 0, 0, 0}, double outlineWidth = 0);
// Text whose ink starts at x `left`, standing on the line y `baseline`.
void drawTextOnBaseline(cairo_t* cr, const std::string& text, double left, double baseline, double size, Colour fill,
                        Colour outline = {0, 0, 0, 0}, double outlineWidth = 0);
// Width and height of the text's ink at that size.
void textInkSize(cairo_t* cr, const std::string& text, double size, double& w, double& h);
// Largest size at most `size` at which the text's ink fits in maxW x maxH.
double fitTextSize(cairo_t* cr, const std::string& text, double size, double maxW, double maxH);

}  // namespace zuka::assets
