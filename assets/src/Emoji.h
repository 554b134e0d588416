#pragma once
// Colour emoji artwork from the packaged emoji font: a sequence (one code
// point, a flag's pair of regional indicators, ...) is shaped into glyphs and
// their colour bitmaps are drawn scaled into a square box.

#include <cairo.h>

#include <string>

namespace zuka::assets {

class EmojiFont {
 public:
  // Throws std::runtime_error when the font cannot be opened.
  explicit EmojiFont(const char* path);
  ~EmojiFont();
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;

  // Draws `utf8` so that its ink fits a box of side `box` centred at
  // (cx, cy). Throws when the font lacks a glyph for the sequence, so a
  // missing picture can never pass unnoticed.
  void draw(cairo_t* cr, const std::string& utf8, double cx, double cy, double box) const;

 private:
  struct Impl;
  Impl* impl_;
};

// The process's one emoji font (pictures are drawn on one thread).
const EmojiFont& emoji();

}  // namespace zuka::assets
