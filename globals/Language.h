#pragma once
// The languages the game speaks, one row each: what the game stores for it, what the
// system calls it, the suffix of its recordings, the HUD's formats, every text a screen
// shows, and the voice its recordings are made with. The screens, the HUD, the names and
// the asset generator all read this one table, so a new language is a new row here (with
// its names in the theme tables and its voice in the generator).
//
// The process-wide `language` keeps the text the store held; whatever reads it goes
// through languageFor(), where a value the game does not know (empty, a third language, a
// file from a later version) is English, the first row, for every screen at once.
//
// Plain data with no dependencies, so the asset generator builds it too.

#include <span>
#include <string>
#include <string_view>

namespace zuka {

// An object's name in every language, shown and spoken exactly as it stands (UTF-8).
struct ObjectName {
  std::string_view polish;
  std::string_view english;
};

// How the asset generator speaks a language's recordings; the game never uses it.
struct Voice {
  enum class Engine { Festival, EspeakNg };
  Engine engine;
  // Festival's voice function, or espeak-ng's voice and variant.
  const char* name;
  // The pace of its names and praise, slowed for a small child (the voice's own is 1).
  double pace;
  // Words that slowed down come out blurred: these keep the voice's own pace.
  std::span<const std::string_view> wordsAtOwnPace;
};

struct Language {
  // What a locale or a browser calls it: "en" in "en_GB.UTF-8" or "en-US".
  const char* code;
  // The value of `language` and of the stored "language".
  const char* stored;
  // Recordings are the theme's prefix, the card's number, this and ".mp3"; praise words
  // "good", their number, this and ".mp3".
  const char* suffix;
  // Which of an object's names is this language's.
  std::string_view ObjectName::*objectName;

  // The HUD's labels, each with one %d.
  const char* movesFormat;
  const char* timeFormat;

  // The settings screen's texts.
  const char* languageLabel;
  const char* musicLabel;
  const char* voiceLabel;
  const char* panelTitle;
  // The panel's link, when the deployment names no store, and when it does (%s is the
  // store's name).
  const char* otherGamesLink;
  const char* storeLinkFormat;
  // Every language's name in this one, in the table's order: the language buttons'
  // captions.
  std::span<const char* const> languageNames;

  // The words of its praise recordings, good1 to good6.
  std::span<const char* const> praiseWords;

  // The word the main menu's title shows above the game's name, drawn in the picture
  // kidsPicture() names.
  const char* kidsWord;

  Voice voice;
};

inline constexpr std::size_t kLanguageCount = 2;
// The praise recordings of a language: good1 to good6.
inline constexpr std::size_t kPraiseWords = 6;

// Every language, English first.
std::span<const Language> languages();
// English, the language of every value the game does not know.
const Language& englishLanguage();
// The row whose stored value is `stored`, or null.
const Language* knownLanguage(std::string_view stored);
// The row whose stored value is `stored`; English for any other value.
const Language& languageFor(std::string_view stored);
// The language a locale ("pl_PL.UTF-8", "pl-PL", "pl") or a browser's language tag names,
// or null for one the game does not speak ("C", "de_DE", "").
const Language* languageOfLocale(std::string_view locale);

// A HUD format filled with `count`.
std::string hudText(const char* format, int count);
// The settings' link in `language`: to the store named `store`, or, with none, to our
// other games.
std::string storeLink(const Language& language, std::string_view store);
// The main menu's title word as a picture: "MENU_KIDS.png" in English, "MENU_KIDSPL.png".
std::string kidsPicture(const Language& language);

}  // namespace zuka
