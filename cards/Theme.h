#pragma once
// The five picture themes and what each one is drawn with. Theme numbers are the
// process-wide `currentThemeNumber`: 0 nature, 1 numbers, 2 food, 3 mechanics, 4 flags.

#include <array>
#include <string>

namespace zuka {

struct Theme {
  int number;
  // The name the analytics texts use ("flagi" for flags, unlike its files).
  const char* name;
  // Picture files are the prefix, the object's number and ".png".
  const char* filePrefix;
  int objects;
  const char* cardBack;
  const char* faceBackground;
};

inline constexpr int kThemeCount = 5;
inline constexpr int kFlagsTheme = 4;

// All five, in theme order.
const std::array<Theme, kThemeCount>& themes();
// The theme of `themeNumber`; every number other than 0 to 3 gives flags, as dealing
// does.
const Theme& themeFor(int themeNumber);
// The five theme names in theme order, for the analytics texts.
std::array<std::string, kThemeCount> themesNames();

}  // namespace zuka
