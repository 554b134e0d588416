#pragma once
// Which stretch of a catalogue a board gets, and in which order. Plain rules over
// values: the slice counter is passed in, the random source is injected.

#include <cstdint>

#include "cards/Catalogue.h"
#include "platform/core/RandomSource.h"

namespace zuka {

// The start of the next board's stretch of `cardsCount` cards in a catalogue of
// `catalogueSize` after a board that started at `sliceNumber`: the next stretch if at
// least three cards would remain after it, else the catalogue's start.
int nextSliceStart(int catalogueSize, int cardsCount, int sliceNumber);

// Advances `sliceNumber` to the next stretch and returns that stretch of `catalogue`,
// shuffled. The stretch is cut short where the catalogue ends.
CardList getCardsByTab(CardList catalogue, int cardsCount, int& sliceNumber, RandomSource& random);

// Fisher–Yates from the back: one draw per record, the last one included (where it can
// only pick the record itself); index = draw mod records left.
CardList shuffle(CardList cards, RandomSource& random);

}  // namespace zuka
