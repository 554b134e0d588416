// The generated folder against the generator's own tables: every name the
// game can ask for is there, under the exact spelling the game uses, and the
// sprite sheets hold the frames the game looks up.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "Catalog.h"
#include "PlistSheet.h"
#include "TestSupport.h"
#include "cards/Theme.h"

namespace zuka::assets {
namespace {

using test::assetPath;

TEST(Manifest, EveryShippedNameIsInTheFolder) {
  std::string missing;
  for (const std::string& name : shippedNames())
    if (!std::filesystem::is_regular_file(assetPath(name))) missing += " \"" + name + "\"";
  EXPECT_EQ(missing, "");
}

// Each dense set holds exactly the pictures the game draws, under the same names; the
// application's icons are made once.
TEST(Manifest, EachDenseSetHoldsEveryPictureOfTheGame) {
  const std::vector<std::string> pictures = setPictureNames();
  const std::set<std::string> wanted(pictures.begin(), pictures.end());
  EXPECT_EQ(wanted.count("tlo_menu_b_krecone.png"), 1u);
  EXPECT_EQ(wanted.count("utils.png"), 1u) << "sheet pictures are in every set";
  EXPECT_EQ(wanted.count("zuka-icon.png"), 0u);
  for (int density : pictureDensities()) {
    if (density == 1) continue;
    std::set<std::string> seen;
    for (const auto& e : std::filesystem::directory_iterator(assetPath(pictureSetFolder(density))))
      seen.insert(e.path().filename().string());
    EXPECT_EQ(seen, wanted) << pictureSetFolder(density);
  }
}

// The patterns the game formats its names with, at their edges: first and
// last card of each theme, the suffix of Polish recordings, names with
// spaces and capitals.
TEST(Manifest, NamesFollowTheGamesPatterns) {
  const auto names = shippedNames();
  auto has = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); };
  for (const char* expected : {"nature1.png",        "nature25.png", "numbers24.png",       "food19.png",
                               "mechanics18.png",    "flags25.png",  "nature7PL.mp3",       "food19.mp3",
                               "food19PL.mp3",       "flags17.mp3",  "nature25PL.mp3",      "good1.mp3",
                               "good6PL.mp3",        "2par.png",     "18par.png",           "tlo_karty_flagi.png",
                               "hold for 2 sec.png", "MENU_Z.png",   "AppStore_icon_4.png", "are_You_sure_V.png",
                               "alamakota.ttf"})
    EXPECT_TRUE(has(expected)) << expected;
  for (const char* unexpected : {"numbers25.png", "mechanics19.png", "good0.mp3", "good7.mp3", "3par.png", "20par.png",
                                 "flags26.png", "tlo_karty_flags.png"})
    EXPECT_FALSE(has(unexpected)) << unexpected;
}

// Every theme of the game has its own art row, and no two themes look alike on the menu
// or on the board: a half-made theme fails here, not as a borrowed picture.
TEST(Manifest, EveryThemeOfTheGameHasItsOwnArtRow) {
  ASSERT_EQ(themeArt().size(), zuka::themes().size()) << "one art row for every row of cards/Theme.cpp";
  ASSERT_NO_THROW(themes());
  std::set<std::string> buttonFiles;
  std::set<unsigned> colours;
  for (std::size_t i = 0; i < themes().size(); ++i) {
    const Theme& t = themes()[i];
    SCOPED_TRACE(t.filePrefix);
    EXPECT_EQ(t.cards.size(), static_cast<std::size_t>(zuka::themes()[i].objects()));
    EXPECT_FALSE(t.button.empty()) << "a button with nothing on it";
    EXPECT_TRUE(buttonFiles.insert(t.menuPicture).second) << t.menuPicture << " is another theme's button";
    EXPECT_TRUE(colours.insert(t.colour).second) << "the colour of another theme";
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(t.button, themes()[j].button) << "draws " << themes()[j].filePrefix;
  }
}

TEST(Manifest, PraiseWordsAreSixDifferentWordsPerLanguage) {
  for (const zuka::Language& l : zuka::languages()) {
    const std::set<std::string> words(l.praiseWords.begin(), l.praiseWords.end());
    EXPECT_EQ(l.praiseWords.size(), zuka::kPraiseWords) << l.stored;
    EXPECT_EQ(words.size(), zuka::kPraiseWords) << l.stored;
  }
}

TEST(Manifest, SheetsHoldTheirFramesInsideTheirTexture) {
  std::set<std::string> framesSeen;
  for (const SheetRecipe& recipe : sheets()) {
    SCOPED_TRACE(recipe.plist);
    SheetDescription sheet;
    ASSERT_NO_THROW(sheet = parsePlist(test::readFile(assetPath(recipe.plist))));
    EXPECT_EQ(sheet.texture, recipe.texture);
    const test::Image texture = test::decodePng(assetPath(sheet.texture));
    ASSERT_GT(texture.width, 0);
    EXPECT_EQ(texture.width, sheet.width);
    EXPECT_EQ(texture.height, sheet.height);
    std::set<std::string> names;
    for (const SheetFrame& f : sheet.frames) {
      names.insert(f.name);
      // The engine's cache is keyed by frame name across all sheets.
      EXPECT_TRUE(framesSeen.insert(f.name).second) << f.name << " is in two sheets";
      EXPECT_GT(f.w, 0);
      EXPECT_GT(f.h, 0);
      EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.w <= sheet.width && f.y + f.h <= sheet.height) << f.name;
      int opaque = 0;
      for (int y = f.y; y < f.y + f.h; ++y)
        for (int x = f.x; x < f.x + f.w; ++x)
          opaque += texture.rgba[(static_cast<std::size_t>(y) * texture.width + x) * 4 + 3] > 0;
      EXPECT_GT(opaque, f.w * f.h / 10) << f.name << " is nearly empty";
    }
    for (const std::string& wanted : recipe.frames) EXPECT_TRUE(names.count(wanted)) << wanted;
    for (std::size_t i = 0; i < sheet.frames.size(); ++i)
      for (std::size_t j = i + 1; j < sheet.frames.size(); ++j) {
        const SheetFrame &a = sheet.frames[i], &b = sheet.frames[j];
        const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
      }
  }
}

TEST(Manifest, PlistReaderRejectsWhatTheEngineCannotRead) {
  SheetDescription sheet{"t.png", 64, 32, {{"a.png", 0, 0, 10, 12}, {"b.png", 12, 0, 20, 30}}};
  const std::string xml = writePlist(sheet);
  const SheetDescription back = parsePlist(xml);
  ASSERT_EQ(back.frames.size(), 2u);
  EXPECT_EQ(back.frames[1].name, "b.png");
  EXPECT_EQ(back.frames[1].x, 12);
  EXPECT_EQ(back.frames[1].h, 30);
  EXPECT_EQ(back.width, 64);

  std::string rotated = xml;
  rotated.replace(rotated.find("<false/>"), 8, "<true/>");
  EXPECT_EQ(parsePlist(rotated).frames.size(), 1u);  // the rotated frame is not taken as plain
  EXPECT_THROW(parsePlist("<plist></plist>"), std::runtime_error);
}

}  // namespace
}  // namespace zuka::assets
