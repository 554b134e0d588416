#pragma once
// The card catalogues: per theme, every object as two consecutive identical cards, in
// object order. Each builder returns a new list, so a deck cut from one may be changed
// freely.

#include <vector>

#include "cards/Theme.h"
#include "cards/cardTab_struct.h"

namespace zuka {

using CardList = std::vector<cardTab_struct>;

// 50 cards: nature1 to nature25.
CardList getNatureCards();
// 48 cards: numbers1 to numbers24.
CardList getNumbersCards();
// 50 cards: food1 to food25.
CardList getFoodCards();
// 36 cards: mechanics1 to mechanics18, exactly the largest board.
CardList getMechanicsCards();
// 100 cards: flags1 to flags25 twice over, numbers included, so that a stretch of up to
// 50 cards across the seam at entry 50 still holds distinct objects.
CardList getFlagsCards();
// The catalogue of any theme, compiled in or made at run time, by its row's rule.
CardList catalogueOf(const Theme& theme);

}  // namespace zuka
