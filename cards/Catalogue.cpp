#include "cards/Catalogue.h"

#include "cards/Theme.h"

namespace zuka {

namespace {
CardList pairsOf(const Theme& theme, int runs = 1) {
  CardList cards;
  cards.reserve(static_cast<std::size_t>(2 * theme.objects * runs));
  for (int run = 0; run < runs; ++run)
    for (int n = 1; n <= theme.objects; ++n) {
      const cardTab_struct card{std::string(theme.filePrefix) + std::to_string(n) + ".png", n};
      cards.push_back(card);
      cards.push_back(card);
    }
  return cards;
}
}  // namespace

CardList getNatureCards() { return pairsOf(themes()[0]); }
CardList getNumbersCards() { return pairsOf(themes()[1]); }
CardList getFoodCards() { return pairsOf(themes()[2]); }
CardList getMechanicsCards() { return pairsOf(themes()[3]); }
CardList getFlagsCards() { return pairsOf(themes()[kFlagsTheme], 2); }

CardList catalogueForTheme(int themeNumber) {
  switch (themeNumber) {
    case 0: return getNatureCards();
    case 1: return getNumbersCards();
    case 2: return getFoodCards();
    case 3: return getMechanicsCards();
    default: return getFlagsCards();
  }
}

}  // namespace zuka
