#include "globals/Language.h"

#include <cstdio>
#include <iterator>

namespace zuka {

namespace {

constexpr const char* kEnglishNames[] = {"English", "Polish"};
constexpr const char* kPolishNames[] = {"Angielski", "Polski"};
// The English voice slowed down blurs its shortest words: "three" comes out as "tree",
// "milk" as "nail", "two" loses its vowel.
constexpr std::string_view kEnglishAtOwnPace[] = {"one", "two", "three", "four", "six", "tree", "fish", "bee", "milk"};
constexpr const char* kEnglishPraise[] = {"Great job!", "Well done!",  "Excellent!",
                                          "Fantastic!", "You did it!", "Super!"};
constexpr const char* kPolishPraise[] = {"Brawo!", "Świetnie!", "Doskonale!", "Wspaniale!", "Udało się!", "Super!"};

constexpr Language kLanguages[] = {
    {
        .code = "en",
        .stored = "english",
        .suffix = "",
        .objectName = &ObjectName::english,
        .movesFormat = "Moves: %d",
        .timeFormat = "Time: %d",
        .languageLabel = "Language",
        .musicLabel = "Music",
        .voiceLabel = "Voice",
        .panelTitle = "Try our other games",
        .otherGamesLink = "Our other games",
        .storeLinkFormat = "Go to %s & download our great game!",
        .languageNames = kEnglishNames,
        .praiseWords = kEnglishPraise,
        .kidsWord = "kids",
        // The HTS voice of a US English speaker for Festival, much more natural than
        // espeak-ng's formant voices; every name longer than its shortest words is
        // slowed a little.
        .voice = {Voice::Engine::Festival, "voice_cmu_us_slt_arctic_hts", 0.9, kEnglishAtOwnPace},
    },
    {
        .code = "pl",
        .stored = "polish",
        .suffix = "PL",
        .objectName = &ObjectName::polish,
        .movesFormat = "Ruchy: %d",
        .timeFormat = "Czas: %d",
        .languageLabel = "Język",
        .musicLabel = "Muzyka",
        .voiceLabel = "Głos",
        .panelTitle = "Zagraj w nasze inne gry",
        .otherGamesLink = "Nasze inne gry",
        .storeLinkFormat = "Przejdź do %s i pobierz naszą świetną grę!",
        .languageNames = kPolishNames,
        .praiseWords = kPolishPraise,
        .kidsWord = "dzieci",
        // espeak-ng, the one offline Polish voice, with its "Annie" variant: a woman's
        // pitch without the breath noise of the f1 to f5 variants; at about two thirds
        // of its usual pace, slow enough to follow every sound of the word, yet still
        // one word and not syllables.
        .voice = {Voice::Engine::EspeakNg, "pl+Annie", 0.68, {}},
    },
};

static_assert(std::size(kLanguages) == kLanguageCount);

}  // namespace

std::span<const Language> languages() { return kLanguages; }

const Language& englishLanguage() { return kLanguages[0]; }

const Language* knownLanguage(std::string_view stored) {
  for (const Language& l : kLanguages)
    if (stored == l.stored) return &l;
  return nullptr;
}

const Language& languageFor(std::string_view stored) {
  const Language* l = knownLanguage(stored);
  return l ? *l : englishLanguage();
}

const Language* languageOfLocale(std::string_view locale) {
  // The language is what comes before the territory, the codeset and the modifier.
  const std::size_t end = locale.find_first_of("_-.@");
  const std::string_view code = locale.substr(0, end);
  for (const Language& l : kLanguages) {
    const std::string_view own = l.code;
    if (code.size() != own.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < own.size(); ++i) same = same && (code[i] == own[i] || code[i] == own[i] - 'a' + 'A');
    if (same) return &l;
  }
  return nullptr;
}

std::string hudText(const char* format, int count) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, count);
  return buffer;
}

std::string storeLink(const Language& language, std::string_view store) {
  if (store.empty()) return language.otherGamesLink;
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, language.storeLinkFormat, std::string(store).c_str());
  return buffer;
}

std::string kidsPicture(const Language& language) { return std::string("MENU_KIDS") + language.suffix + ".png"; }

}  // namespace zuka
