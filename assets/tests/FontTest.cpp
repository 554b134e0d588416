// The shipped font can show every text of the game in both languages.

#include <gtest/gtest.h>

#include "Catalog.h"
#include "FontCoverage.h"
#include "TestSupport.h"

namespace zuka::assets {
namespace {

std::string list(const std::vector<char32_t>& cps) {
  std::string out;
  for (char32_t cp : cps) out += " U+" + std::to_string(static_cast<unsigned>(cp));
  return out;
}

TEST(Font, HasAGlyphForEveryCharacterTheGameShows) {
  std::vector<std::string> texts = allShownTexts();
  for (const zuka::Language& l : zuka::languages())
    texts.insert(texts.end(), l.praiseWords.begin(), l.praiseWords.end());
  // every Polish letter, whichever text may use it later
  texts.push_back("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  EXPECT_EQ(list(missingGlyphs(test::assetPath(fontName()), texts)), "");
}

TEST(Font, CoverageCheckFindsWhatAFontLacks) {
  // The text face has no emoji: the check must say so, once per character.
  EXPECT_EQ(missingGlyphs(test::assetPath(fontName()), {"a\U0001F34Eb\U0001F34E"}),
            std::vector<char32_t>{U'\U0001F34E'});
  EXPECT_THROW(missingGlyphs(test::assetPath("no such font.ttf"), {"a"}), std::runtime_error);
}

TEST(Font, Utf8DecodingOfPolishText) {
  EXPECT_EQ(decodeUtf8("żółw"), (std::vector<char32_t>{U'ż', U'ó', U'ł', U'w'}));
  EXPECT_EQ(decodeUtf8("a\U0001F1F5"), (std::vector<char32_t>{U'a', U'\U0001F1F5'}));
  EXPECT_TRUE(decodeUtf8("").empty());
  EXPECT_THROW(decodeUtf8("\xC5"), std::runtime_error);  // first byte of "ł" alone
}

}  // namespace
}  // namespace zuka::assets
