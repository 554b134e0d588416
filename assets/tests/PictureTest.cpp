// The pictures decode, have the sizes the layouts were worked out for, are
// light where the game tints them, and are told apart where a child must
// tell them apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "Catalog.h"
#include "Sizes.h"
#include "TestSupport.h"

namespace zuka::assets {
namespace {

using test::assetPath;
using test::decodePng;

bool isPng(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0; }

TEST(Pictures, EveryPictureDecodesAndShowsSomething) {
  for (const std::string& name : shippedNames()) {
    if (!isPng(name)) continue;
    const test::Image img = decodePng(assetPath(name));
    ASSERT_GT(img.width, 0) << name << " does not decode";
    if (name == "nic.png") continue;  // the invisible title holder
    std::size_t opaque = 0;
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) opaque += img.rgba[i] > 0;
    // lettering alone covers little of its picture, so the bar is low
    EXPECT_GT(opaque, img.rgba.size() / 4 / 50) << name << " is nearly empty";
  }
}

TEST(Pictures, SizesAreTheOnesTheLayoutsUse) {
  struct Case {
    std::string name;
    sizes::Size size;
  };
  std::vector<Case> cases = {
      {"tyl_karty1.png", sizes::card},
      {"tyl_karty4.png", sizes::card},
      {"tlo_karty_flagi.png", sizes::card},
      {"nature1.png", sizes::cardPicture},
      {"flags7.png", sizes::cardPicture},
      {"popup_v1.png", sizes::popupPanel},
      {"wybor_il_par.png", sizes::pairsButton},
      {"sw_flagi.png", sizes::themeButton},
      {"nic.png", sizes::titleHolder},
      {"MENU_A.png", sizes::titleCard},
      {"MENU_TYL_KARTY.png", sizes::titleCard},
      {"langEnglish.png", sizes::langEnglish},
      {"langPolish.png", sizes::langPolish},
      {"czasomierz_obwodka.png", sizes::timerRim},
      {"hold for 2 sec.png", sizes::holdPicture},
      {"tlo_menu_b_krecone.png", sizes::menuBackground},
  };
  for (const Case& c : cases) {
    const test::Image img = decodePng(assetPath(c.name));
    EXPECT_EQ(img.width, c.size.w) << c.name;
    EXPECT_EQ(img.height, c.size.h) << c.name;
  }
}

// The game colours these by tinting, which multiplies: a dark picture would
// stay dark whatever the tint.
TEST(Pictures, TintedPicturesAreLight) {
  for (const char* name :
       {"gwiazda1.png", "gwiazda2.png", "gwiazda_3oko.png", "usta1.png", "star.png", "wybor_il_par.png"}) {
    const test::Image img = decodePng(assetPath(name));
    double light = 0, weight = 0;
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
      const double a = img.rgba[i + 3] / 255.0;
      light += a * (img.rgba[i] + img.rgba[i + 1] + img.rgba[i + 2]) / (3 * 255.0);
      weight += a;
    }
    ASSERT_GT(weight, 0) << name;
    EXPECT_GT(light / weight, 0.85) << name;
  }
}

// A board shows pictures of one theme only, so within a theme every pair
// must look different; the card backs must differ from one another too.
TEST(Pictures, PicturesOfOneThemeDifferPairwise) {
  // Real flags can be close: Italy and Mexico share their stripes and
  // differ by the emblem and shades, about 0.028 by this measure.
  constexpr double kLeast = 0.02;
  std::vector<std::vector<std::string>> groups;
  for (const Theme& theme : themes()) {
    groups.emplace_back();
    for (int n = 1; n <= static_cast<int>(theme.cards.size()); ++n) groups.back().push_back(cardPictureName(theme, n));
  }
  groups.push_back(cardBackNames());
  for (const auto& group : groups) {
    std::vector<test::Image> images;
    for (const std::string& name : group) images.push_back(decodePng(assetPath(name)));
    for (std::size_t i = 0; i < images.size(); ++i)
      for (std::size_t j = i + 1; j < images.size(); ++j)
        EXPECT_GT(test::pictureDifference(images[i], images[j]), kLeast) << group[i] << " looks like " << group[j];
  }
}

// A card's object is seen whole: nothing of it reaches the picture's edge, where the
// picture would cut it (a drawing a few units too big, at any density).
TEST(Pictures, CardObjectsStayClearOfThePicturesEdges) {
  for (int density : pictureDensities())
    for (const Theme& theme : themes())
      for (int n = 1; n <= static_cast<int>(theme.cards.size()); ++n) {
        const std::string name = pictureSetFolder(density) + (density == 1 ? "" : "/") + cardPictureName(theme, n);
        const test::Image img = decodePng(assetPath(name));
        ASSERT_GT(img.width, 0) << name;
        int touching = 0;
        for (int y = 0; y < img.height; ++y)
          for (int x = 0; x < img.width; ++x)
            if ((x == 0 || y == 0 || x == img.width - 1 || y == img.height - 1) &&
                img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4 + 3] > 0)
              ++touching;
        EXPECT_EQ(touching, 0) << name << " is cut at its edge";
      }
}

// Tools of one kind are told apart by their outline, not by a colour or a small mark:
// the two screwdrivers once shared all but their tips (0.08 by this measure).
TEST(Pictures, ToolsOfOneKindDifferInOutline) {
  const std::pair<const char*, const char*> kinds[] = {{"mechanics1.png", "mechanics2.png"},
                                                       {"mechanics11.png", "mechanics12.png"}};
  for (const auto& [first, second] : kinds)
    EXPECT_GT(test::outlineDifference(decodePng(assetPath(first)), decodePng(assetPath(second))), 0.15)
        << first << " has the outline of " << second;
}

TEST(Pictures, DifferenceMeasureSeesASmallChange) {
  test::Image a{4, 4, std::vector<unsigned char>(64, 255)};
  test::Image b = a;
  EXPECT_EQ(test::pictureDifference(a, b), 0.0);
  b.rgba[3] = 0;  // one pixel made transparent
  EXPECT_NEAR(test::pictureDifference(a, b), 4.0 / 64, 1e-9);
  EXPECT_EQ(test::pictureDifference(a, test::Image{2, 8, std::vector<unsigned char>(64, 255)}), 1.0);
}

// The person checking the art looks at this sheet; it lives outside the
// shipped folder.
// A picture averaged down, `k` x `k` pixels into one (premultiplied, as it would be shown).
test::Image boxDown(const test::Image& img, int k) {
  test::Image out;
  out.width = img.width / k;
  out.height = img.height / k;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      double sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx) {
          const unsigned char* p = &img.rgba[(static_cast<std::size_t>(y * k + dy) * img.width + x * k + dx) * 4];
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3] / 255.0;
          sum[3] += p[3];
        }
      unsigned char* o = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
      const double a = sum[3] / (k * k);
      for (int c = 0; c < 3; ++c)
        o[c] = static_cast<unsigned char>(a > 0 ? std::min(255.0, sum[c] / (k * k) * 255.0 / a + 0.5) : 0);
      o[3] = static_cast<unsigned char>(a + 0.5);
    }
  return out;
}

// The dense sets are the same pictures with more pixels: exactly 2 and 3 times the
// base set's size, and, averaged back down to it, nearly the same picture (a drawing
// that placed something in pixels rather than design units would show up here).
TEST(Pictures, DenseSetsAreTheBasePicturesWithMorePixels) {
  for (int density : pictureDensities()) {
    if (density == 1) continue;
    for (const std::string& name : setPictureNames()) {
      SCOPED_TRACE(pictureSetFolder(density) + "/" + name);
      const test::Image base = decodePng(assetPath(name));
      const test::Image dense = decodePng(assetPath(pictureSetFolder(density) + "/" + name));
      ASSERT_EQ(dense.width, base.width * density);
      ASSERT_EQ(dense.height, base.height * density);
      EXPECT_LT(test::pictureDifference(boxDown(dense, density), base), 0.02);
    }
  }
}

TEST(Pictures, ContactSheetIsBesideTheShippedFolder) {
  EXPECT_GT(decodePng(ZUKA_TEST_CONTACT_SHEET).width, 0);
  EXPECT_EQ(std::string(ZUKA_TEST_CONTACT_SHEET).rfind(ZUKA_TEST_ASSET_DIR, 0), std::string::npos);
}

}  // namespace
}  // namespace zuka::assets
