#include "cards/Theme.h"

namespace zuka {

const std::array<Theme, kThemeCount>& themes() {
  // Flags share the food theme's back: there are four back pictures for five themes.
  static constexpr std::array<Theme, kThemeCount> kThemes = {{
      {0, "nature", "nature", 25, "tyl_karty1.png", "tlo_karty_nature.png"},
      {1, "numbers", "numbers", 24, "tyl_karty2.png", "tlo_karty_numbers.png"},
      {2, "food", "food", 25, "tyl_karty3.png", "tlo_karty_food.png"},
      {3, "mechanics", "mechanics", 18, "tyl_karty4.png", "tlo_karty_mechanics.png"},
      {4, "flagi", "flags", 25, "tyl_karty3.png", "tlo_karty_flagi.png"},
  }};
  return kThemes;
}

const Theme& themeFor(int themeNumber) {
  const bool plain = themeNumber >= 0 && themeNumber < kFlagsTheme;
  return themes()[plain ? static_cast<std::size_t>(themeNumber) : kFlagsTheme];
}

std::array<std::string, kThemeCount> themesNames() {
  std::array<std::string, kThemeCount> names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = themes()[i].name;
  return names;
}

}  // namespace zuka
