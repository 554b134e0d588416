#pragma once
// The picture themes, one row each: everything the game and the asset generator know of
// a theme. Theme numbers are the process-wide `currentThemeNumber` and the rows' order:
// 0 nature, 1 numbers, 2 food, 3 mechanics, 4 flags. Plain data with no dependencies but
// the language table, so that the asset generator makes, names and speaks exactly what the game asks for.
//
// A screen reaches its theme through a record (a `const Theme&`), never through the
// number: the game scene resolves `currentThemeNumber` once, and the board, its look,
// the name label and the analytics texts read that row. A row need not be compiled in:
// whoever makes one at run time keeps its texts and names alive while a screen holds it.
//
// A new theme is a new row here (with its name table) and its art row in the generator
// (assets/src/Catalog.cpp); the generator's tests fail while the two tables disagree.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "globals/Language.h"

namespace zuka {

struct Theme {
  int number;
  // The name the analytics texts use ("flagi" for flags, unlike its files).
  const char* name;
  // Pictures are the prefix, the object's number and ".png"; recordings the prefix, the
  // number, the language's suffix and ".mp3".
  const char* filePrefix;
  const char* cardBack;
  const char* faceBackground;
  // The theme's button on the main menu's theme strip.
  const char* menuPicture;
  // 0xRRGGBB: the face background's border and the menu button's plate. No two themes
  // share one, so that a child tells the themes apart before reading a card.
  unsigned colour;
  // The catalogue rule: every object as two cards in object order, the whole run this
  // many times over (flags twice, numbers included).
  int catalogueRuns;
  // The name table: entry k - 1 names card number k.
  std::span<const ObjectName> names;
  // The catalogue's objects past the name table: dealing never reaches them, but named
  // here their cards would have a name and a voice should it ever do.
  std::span<const ObjectName> namesPastTheTable;

  // The objects of the catalogue, numbered 1 to objects().
  int objects() const { return static_cast<int>(names.size() + namesPastTheTable.size()); }
  // The name of card `cardNumber`, or null for a number that names no object.
  const ObjectName* objectName(int cardNumber) const;
  // "nature7.png" for card 7 of nature.
  std::string pictureName(int cardNumber) const;
  // "nature7PL.mp3" for card 7 of nature with the suffix "PL"; the suffix names the
  // language of the recording.
  std::string soundName(int cardNumber, std::string_view suffix) const;
};

inline constexpr int kFlagsTheme = 4;

// Every theme, in theme order.
std::span<const Theme> themes();
// True for the number of a row of the table.
bool isTheme(int themeNumber);
// The theme of `themeNumber`; a number outside the table gives flags, as dealing does.
const Theme& themeFor(int themeNumber);
// The theme names in theme order, for the analytics texts.
std::vector<std::string> themesNames();

}  // namespace zuka
