// No two cards of a theme may look alike to a child who sees fewer colours:
// every pair of pictures is compared as the child sees them on the card's face,
// with each kind of colour blindness and in grey.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "Catalog.h"
#include "ColourVision.h"
#include "TestSupport.h"

namespace zuka::assets {
namespace {

using test::assetPath;
using test::decodePng;

// A picture laid centred on its face background, as the board shows it, in
// opaque RGB.
std::vector<unsigned char> onFace(const test::Image& picture, const test::Image& face) {
  const int left = (face.width - picture.width) / 2, top = (face.height - picture.height) / 2;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(picture.width) * picture.height * 3);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const unsigned char* p = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
      const unsigned char* f = &face.rgba[(static_cast<std::size_t>(y + top) * face.width + x + left) * 4];
      const double a = p[3] / 255.0;
      for (int c = 0; c < 3; ++c)
        rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3 + c] =
            static_cast<unsigned char>(p[c] * a + f[c] * (1 - a) + 0.5);
    }
  return rgb;
}

// Each model confuses its own colours and no other's: a mix-up of the matrices,
// or a model applied to gamma-encoded values, moves these pairs across.
TEST(ColourVision, EachEyeConfusesItsOwnColours) {
  struct Case {
    unsigned first, second;  // 0xRRGGBB
    std::vector<Vision> alikeTo;
  };
  const Case cases[] = {
      {0xC8503C, 0x007040, {Vision::Protanopia, Vision::Grey}},    // red, dark green
      {0xC8503C, 0x6E8C32, {Vision::Deuteranopia, Vision::Grey}},  // red, olive green
      {0x2E9CB4, 0x4CA37A, {Vision::Tritanopia, Vision::Grey}},    // blue, green
  };
  auto seen = [](Vision v, unsigned c) { return seenAs(v, c >> 16, (c >> 8) & 0xFF, c & 0xFF); };
  for (const Case& c : cases)
    for (Vision v : kVisions) {
      const double d = deltaE(seen(v, c.first), seen(v, c.second));
      const bool alike = std::find(c.alikeTo.begin(), c.alikeTo.end(), v) != c.alikeTo.end();
      if (alike)
        EXPECT_LT(d, 10) << visionName(v) << ": " << std::hex << c.first << " and " << c.second;
      else
        EXPECT_GT(d, 20) << visionName(v) << ": " << std::hex << c.first << " and " << c.second;
    }
  // No eye changes a grey: each model keeps white white and black black.
  for (Vision v : kVisions)
    for (unsigned char g : {0, 128, 255})
      EXPECT_LT(deltaE(seenAs(v, g, g, g), seenAs(Vision::Normal, g, g, g)), 0.5) << visionName(v) << " " << int(g);
}

// Two pictures of one outline are told apart by their colours alone, and to
// every eye these must stay this far apart: a mean Delta E of 12 over the
// pictures' objects is one stripe in three as far from its fellow as two greys a
// child names apart (about 36, a third of black to white). Italy and Ireland
// measured 8.6 in grey, Italy and Mexico 7.3.
constexpr double kLeastColourStep = 12.0;
// Pictures whose outlines differ over more than this share of their area are
// told apart by shape whatever their colours (the bar the tools of one kind are
// held to): the sun, the egg and the drop are alike in grey. The red apple and
// the tomato, 0.12 apart in outline, measured 6.1 in grey.
constexpr double kOutlinesApart = 0.15;

TEST(ColourVision, PicturesOfOneThemeDifferToEveryEye) {
  for (const Theme& theme : themes()) {
    const test::Image face = decodePng(assetPath(theme.faceBackground));
    ASSERT_GT(face.width, 0) << theme.faceBackground;
    std::vector<std::string> names;
    std::vector<test::Image> pictures;
    for (int n = 1; n <= static_cast<int>(theme.cards.size()); ++n) {
      names.push_back(cardPictureName(theme, n));
      pictures.push_back(decodePng(assetPath(names.back())));
      ASSERT_GT(pictures.back().width, 0) << names.back();
    }
    std::vector<std::pair<std::size_t, std::size_t>> sameOutline;
    for (std::size_t i = 0; i < pictures.size(); ++i)
      for (std::size_t j = i + 1; j < pictures.size(); ++j)
        if (test::outlineDifference(pictures[i], pictures[j]) <= kOutlinesApart) sameOutline.emplace_back(i, j);
    for (Vision vision : kVisions) {
      std::vector<std::vector<Lab>> seen;
      for (const test::Image& picture : pictures) seen.push_back(seenAs(vision, onFace(picture, face)));
      for (const auto& [i, j] : sameOutline) {
        std::vector<bool> either(seen[i].size());
        for (std::size_t k = 0; k < either.size(); ++k)
          either[k] = pictures[i].rgba[4 * k + 3] > 127 || pictures[j].rgba[4 * k + 3] > 127;
        EXPECT_GT(meanDeltaE(seen[i], seen[j], either), kLeastColourStep)
            << names[i] << " looks like " << names[j] << " in " << visionName(vision);
      }
    }
  }
}

}  // namespace
}  // namespace zuka::assets
