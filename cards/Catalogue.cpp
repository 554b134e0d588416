/*
 * Builds card lists from theme rows; the named builders pick their row by position, so they depend
 * on the order of themes().
 */
#include "cards/Catalogue.h"

namespace zuka {

CardList catalogueOf(const Theme& theme) {
  CardList cards;
  cards.reserve(static_cast<std::size_t>(2 * theme.objects() * theme.catalogueRuns));
  for (int run = 0; run < theme.catalogueRuns; ++run)
    for (int n = 1; n <= theme.objects(); ++n) {
      // Both copies carry the same number, which Board compares to find a pair. Numbers restart
      // with each run: flags entry 50, counted from 0, is flags1 again.
      const cardTab_struct card{theme.pictureName(n), n};
      cards.push_back(card);
      cards.push_back(card);
    }
  return cards;
}

CardList getNatureCards() { return catalogueOf(themes()[0]); }
CardList getNumbersCards() { return catalogueOf(themes()[1]); }
CardList getFoodCards() { return catalogueOf(themes()[2]); }
CardList getMechanicsCards() { return catalogueOf(themes()[3]); }
CardList getFlagsCards() { return catalogueOf(themes()[kFlagsTheme]); }

}  // namespace zuka
