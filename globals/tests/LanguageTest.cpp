// The language table is complete in every row, and every value from outside (a stored
// language, a locale) finds its row or English.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "globals/Language.h"

namespace zuka {
namespace {

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
int count(std::string_view text, std::string_view part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A row half filled in, or two rows sharing what tells them apart, would show or play
// the wrong language somewhere.
TEST(LanguageTest, EveryRowIsCompleteAndItsOwn) {
  ASSERT_EQ(languages().size(), kLanguageCount);
  EXPECT_EQ(&languages()[0], &englishLanguage());
  // Sets drop duplicates, so a final size of kLanguageCount means no two rows share that value.
  std::set<std::string> codes, stored, suffixes, kids;
  for (const Language& l : languages()) {
    SCOPED_TRACE(l.stored);
    codes.insert(l.code);
    stored.insert(l.stored);
    suffixes.insert(l.suffix);
    kids.insert(kidsPicture(l));
    EXPECT_EQ(knownLanguage(l.stored), &l);
    EXPECT_EQ(languageOfLocale(l.code), &l);
    // The two counts together leave "%d" as the sole conversion, matching the single int hudText
    // passes. A format such as "%d%%" would fail with three "%".
    for (const char* format : {l.movesFormat, l.timeFormat}) {
      EXPECT_EQ(count(format, "%"), 1) << format;
      EXPECT_EQ(count(format, "%d"), 1) << format;
    }
    EXPECT_EQ(count(l.storeLinkFormat, "%"), 1);
    EXPECT_EQ(count(l.storeLinkFormat, "%s"), 1);
    for (const char* text : {l.languageLabel, l.musicLabel, l.voiceLabel, l.panelTitle, l.otherGamesLink, l.kidsWord})
      EXPECT_NE(std::string_view(text), "");
    EXPECT_EQ(l.languageNames.size(), kLanguageCount);
    EXPECT_EQ(l.praiseWords.size(), kPraiseWords);
    EXPECT_NE(std::string_view(l.voice.name), "");
    EXPECT_GT(l.voice.pace, 0);
  }
  EXPECT_EQ(codes.size(), kLanguageCount);
  EXPECT_EQ(stored.size(), kLanguageCount);
  EXPECT_EQ(suffixes.size(), kLanguageCount);
  EXPECT_EQ(kids.size(), kLanguageCount);
}

TEST(LanguageTest, StoredValuesTheGameDoesNotKnowAreEnglish) {
  // Matching is exact: a capital, a trailing space or the locale code "en" each make a value
  // unknown.
  for (const char* unknown : {"", "Polish", "polish ", "german", "en"}) {
    EXPECT_EQ(knownLanguage(unknown), nullptr) << unknown;
    EXPECT_EQ(&languageFor(unknown), &englishLanguage()) << unknown;
  }
  // The string_view makes this compare characters; two plain pointers would compare addresses.
  EXPECT_EQ(languageFor("polish").suffix, std::string_view("PL"));
}

TEST(LanguageTest, ALocaleNamesItsLanguageBeforeTerritoryCodesetAndModifier) {
  // The part before the first separator must equal a code in length and, in either case, in
  // letters. So "PL" matches, "pol" and "plx" are a letter too long, and "_pl" leaves an empty
  // part.
  const std::pair<const char*, const char*> cases[] = {
      {"pl_PL.UTF-8", "polish"},  {"pl-PL", "polish"},  {"PL", "polish"}, {"pl@euro", "polish"},
      {"en_GB.UTF-8", "english"}, {"en-US", "english"}, {"C", nullptr},   {"POSIX", nullptr},
      {"C.UTF-8", nullptr},       {"de_DE", nullptr},   {"", nullptr},    {"pol", nullptr},
      {"plx_PL", nullptr},        {"_pl", nullptr},
  };
  for (const auto& [locale, language] : cases) {
    const Language* found = languageOfLocale(locale);
    // Both sides are pointers, so they are equal only for the same row's text or when both are
    // null. The expected name goes through knownLanguage to get the table's own pointer.
    EXPECT_EQ(found ? found->stored : nullptr, language ? knownLanguage(language)->stored : nullptr) << locale;
  }
}

// The store's name reaches snprintf as an argument, not as the format, so the "%s" inside "100%s"
// is copied and not expanded.
TEST(LanguageTest, TheStoreLinkNamesTheStoreOrOurOtherGames) {
  EXPECT_EQ(storeLink(englishLanguage(), "Google Play"), "Go to Google Play & download our great game!");
  EXPECT_EQ(storeLink(englishLanguage(), ""), "Our other games");
  // A name with a format's characters is shown as it stands.
  EXPECT_EQ(storeLink(*knownLanguage("polish"), "100%s"), "Przejdź do 100%s i pobierz naszą świetną grę!");
}

}  // namespace
}  // namespace zuka
