#pragma once
// Emoji artwork drawn from a packaged set of SVG pictures, one file per
// sequence, so that a picture is as sharp at 3 pixels a unit as at 1. The set
// is older than some emoji the cards use; `has` tells which it holds.

#include <cairo.h>

#include <string>

namespace zuka::assets {

class VectorEmoji {
 public:
  // `folder` holds the set's files, named by their code points in upper-case
  // hexadecimal joined by "-" ("1F355.svg").
  explicit VectorEmoji(std::string folder);

  bool has(const std::string& utf8) const;
  // Draws `utf8` so that its ink fits a box of side `box` centred at (cx, cy).
  // Throws std::runtime_error when the set lacks it or its file does not load.
  void draw(cairo_t* cr, const std::string& utf8, double cx, double cy, double box) const;

 private:
  std::string file(const std::string& utf8) const;
  std::string folder_;
};

// The process's one vector set (pictures are drawn on one thread).
const VectorEmoji& vectorEmoji();

}  // namespace zuka::assets
