/*
 * Builds a theme's catalogue by walking its objects and adding each card twice, with the getters
 * picking themes by table row.
 */
#include "cards/Catalogue.h"

#include "cards/Theme.h"

namespace zuka {

namespace {
CardList pairsOf(const Theme& theme) {
  CardList cards;
  cards.reserve(static_cast<std::size_t>(2 * theme.objects() * theme.catalogueRuns));
  for (int run = 0; run < theme.catalogueRuns; ++run)
    for (int n = 1; n <= theme.objects(); ++n) {
      // n starts at 1 and serves as both file suffix and cardNumber, the value Board compares; a
      // second run repeats the same numbers.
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
CardList getFlagsCards() { return pairsOf(themes()[4]); }

CardList catalogueForTheme(int themeNumber) { return pairsOf(themeFor(themeNumber)); }

}  // namespace zuka
