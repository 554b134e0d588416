/*
 * Picks a stretch of a catalogue by moving a slice counter on, then shuffles it.
 */
#include "cards/Dealing.h"

#include <algorithm>
#include <utility>

namespace zuka {

// For 50 cards dealt 8 at a time the starts run 0, 8, 16, 24, 32, then 0 again, as 42 > 32 + 8 + 2
// fails.
int nextSliceStart(int catalogueSize, int cardsCount, int sliceNumber) {
  // The margin of 2 keeps the last objects of a catalogue from ever being dealt.
  return catalogueSize - cardsCount > sliceNumber + cardsCount + 2 ? sliceNumber + cardsCount : 0;
}

CardList getCardsByTab(CardList catalogue, int cardsCount, int& sliceNumber, RandomSource& random) {
  sliceNumber = nextSliceStart(static_cast<int>(catalogue.size()), cardsCount, sliceNumber);
  const std::size_t begin = std::min(static_cast<std::size_t>(std::max(sliceNumber, 0)), catalogue.size());
  const std::size_t end = std::min(begin + static_cast<std::size_t>(std::max(cardsCount, 0)), catalogue.size());
  CardList stretch(catalogue.begin() + static_cast<std::ptrdiff_t>(begin),
                   catalogue.begin() + static_cast<std::ptrdiff_t>(end));
  return shuffle(std::move(stretch), random);
}

CardList shuffle(CardList cards, RandomSource& random) {
  for (std::size_t n = cards.size(); n != 0; --n) {
    const std::uint32_t r = random.next();
    // n is at least 1, so the modulo is defined; with n = 3 and r = 7, cards[2] swaps with
    // cards[1].
    std::swap(cards[n - 1], cards[r % n]);
  }
  return cards;
}

}  // namespace zuka
