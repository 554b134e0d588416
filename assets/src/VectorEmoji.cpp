/*
 * Maps an emoji's UTF-8 text to the name of an SVG file and paints that file with librsvg, scaled
 * and centred by its visible ink. Existence checks and drawing go through the same path builder,
 * so they agree on which file stands for a sequence. Nothing is cached: each draw loads its file
 * afresh and releases the handle before it returns or throws.
 */
#include "VectorEmoji.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "Sources.h"

namespace zuka::assets {

namespace {

// The code points of a UTF-8 string, in the set's file-name form.
std::string codePointName(const std::string& utf8) {
  // For example the bytes F0 9F 8D 95 have a four-byte lead: its low three bits are 0, and the
  // next three bytes add six bits each (1F, 0D, 15), giving 1F355. Smaller values are padded to
  // four digits, and later code points are joined with "-".
  std::string name;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int k = 1; k < length && i + k < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += static_cast<std::size_t>(length);
    char hexDigits[12];
    std::snprintf(hexDigits, sizeof hexDigits, "%04X", static_cast<unsigned>(cp));
    name += (name.empty() ? "" : "-") + std::string(hexDigits);
  }
  return name;
}

}  // namespace

VectorEmoji::VectorEmoji(std::string folder) : folder_(std::move(folder)) {}

std::string VectorEmoji::file(const std::string& utf8) const { return folder_ + "/" + codePointName(utf8) + ".svg"; }

// Tests only that the file exists, so draw can still throw for a name accepted here.
bool VectorEmoji::has(const std::string& utf8) const { return std::filesystem::exists(file(utf8)); }

void VectorEmoji::draw(cairo_t* cr, const std::string& utf8, double cx, double cy, double box) const {
  const std::string path = file(utf8);
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(path.c_str(), &error);
  if (svg == nullptr) {
    const std::string why = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    throw std::runtime_error("cannot load the emoji picture " + path + ": " + why);
  }
  // The set's files give a view box and no size of their own: the box is the picture.
  gboolean hasViewBox = FALSE;
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
  double width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height) && hasViewBox) {
    width = viewBox.width;
    height = viewBox.height;
  }
  if (width <= 0 || height <= 0) {
    g_object_unref(svg);
    throw std::runtime_error("the emoji picture " + path + " has no size");
  }
  const RsvgRectangle viewport{0, 0, width, height};
  // Fitted by its ink, as the font's pictures are: the drawings sit unevenly in
  // their squares.
  RsvgRectangle ink{}, logical{};
  if (!rsvg_handle_get_geometry_for_layer(svg, nullptr, &viewport, &ink, &logical, &error) || ink.width <= 0) {
    if (error != nullptr) g_error_free(error);
    g_object_unref(svg);
    throw std::runtime_error("cannot measure the emoji picture " + path);
  }
  // The longer side of the ink fills the box: ink of 40 by 20 in a box of 100 gives k = 2.5 and a
  // drawing of 100 by 50.
  const double k = box / std::max(ink.width, ink.height);
  cairo_save(cr);
  // The offset is already multiplied by k because the translation comes before the scale; swapping
  // the two calls would scale it twice.
  cairo_translate(cr, cx - k * (ink.x + ink.width / 2), cy - k * (ink.y + ink.height / 2));
  cairo_scale(cr, k, k);
  const bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
  cairo_restore(cr);
  g_object_unref(svg);
  if (!drawn) {
    const std::string why = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    throw std::runtime_error("cannot draw the emoji picture " + path + ": " + why);
  }
}

const VectorEmoji& vectorEmoji() {
  static const VectorEmoji set(sources::emojiSvgFolder);
  return set;
}

}  // namespace zuka::assets
