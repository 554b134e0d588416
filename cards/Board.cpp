/*
 * Plays out one board over time: it deals a shuffled deck onto the grid, then turns touches into
 * card turns and delayed consequences. putCards fills cardsTab and places; turnCard moves
 * showedCards on and queues steps through turnOver; advanceTo later runs them, and they may queue
 * more. Steps hold plain pointers into cardsTab, so the deck must not be replaced or resized while
 * any are queued. Cancelling a card's steps is how a new touch overrides what an earlier one had
 * planned.
 */
#include "cards/Board.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "cards/Dealing.h"
#include "cards/Grid.h"

namespace zuka {

namespace {
// This wait and the next count from the end of the second card's turn, not from the touch: with a
// 0.3 s turn, the end check comes 1.3 s after the touch and a wrong pair starts back after 1.0 s.
constexpr double kPairAnnounceToEndCheck = 1.0;
constexpr double kWrongPairShown = 0.7;
constexpr double kTimerInterval = 1.0;
// The slack of the engine's timed actions: a step comes due in the same frame as the
// card's turn on screen ends.
constexpr double kDueSlack = 1e-7;
}  // namespace

Board::Board(ProcessValues& values, RandomSource& random, const Theme& theme)
    : values_(values), random_(random), theme_(theme) {}

void Board::putCards() {
  setColsRowsScaleForPairsNumber(values_.currentPairsNumber);
  cardsTab = getCardsForTheme(2 * values_.currentPairsNumber);
  places.clear();
  cellNumber = 0;
  cardsCounter = 0;
  for (int row = 0; row < rowsNumber; ++row) {
    for (int column = 0; column < colsNumber; ++column) {
      if (isEmptyCell(values_.currentPairsNumber, cellNumber)) {
        ++cellNumber;
        continue;
      }
      // A stretch cut short at the catalogue's end leaves the last cells without a place, so
      // places never outgrows cardsTab.
      if (static_cast<std::size_t>(cardsCounter) < cardsTab.size()) places.push_back({row, column});
      ++cardsCounter;
      ++cellNumber;
    }
  }
}

void Board::setColsRowsScaleForPairsNumber(int pairs) {
  const Grid* grid = gridForPairs(pairs);
  if (!grid) return;
  rowsNumber = grid->rows;
  colsNumber = grid->columns;
  cardScale = grid->cardScale;
}

CardList Board::getCardsForTheme(int cardsCount) {
  cardBackName = theme_.cardBack;
  return getCardsByTab(catalogueOf(theme_), cardsCount, values_.sliceNumber, random_);
}

bool Board::acceptTouch(std::int64_t nowMilliseconds) {
  // With the last accepted touch at 1000, one at 1190 is dropped and one at 1191 accepted. A
  // dropped touch does not restart the gap.
  if (nowMilliseconds - lastTouchTime <= kTouchGapMilliseconds) return false;
  lastTouchTime = nowMilliseconds;
  return true;
}

void Board::turnCard(cardTab_struct& card, double now) {
  if (card.showed != 0) return;
  now_ = std::max(now_, now);
  startTimer();
  notify(hooks.playCardFlipSound);
  card.showed = 1;
  switch (showedCards) {
    case 1:
    case -1: {
      secondCard = &card;
      showedCards = 2;
      ++movesNumber;
      notify(hooks.setMovesLabel);
      assert(firstCard && "a turn's second card needs its first");
      if (firstCard && card.cardNumber == firstCard->cardNumber) {
        ++pairsFound;
        lastPairMatched = true;
        flipOpen(card, {{0,
                         [this, number = card.cardNumber] {
                           if (hooks.newPair) hooks.newPair(number);
                         }},
                        {kPairAnnounceToEndCheck, [this] { notify(hooks.checkNewThemeLevel); }}});
      } else {
        lastPairMatched = false;
        // After a matched pair the next touch leaves this flag set, because hideCards returns
        // early; uncleared, it would block the hiding queued below.
        lastMasterCard = false;
        stopOpening(card);
        // The two pointers are copied now, since a later touch may change firstCard and secondCard
        // before the step runs.
        flipOpen(card, {{kWrongPairShown, [this, a = secondCard, b = firstCard] { hideCardsAndZero(a, b); }}});
      }
      break;
    }
    case 2:
      lastMasterCard = true;
      // Must come before firstCard is overwritten, or the new card would be turned back in place
      // of the old one.
      hideCards({secondCard, firstCard}, lastPairMatched);
      flipOpen(card);
      showedCards = 1;
      firstCard = &card;
      break;
    default:  // 0 and -2, and any value play never produces
      flipOpen(card);
      showedCards = 1;
      firstCard = &card;
      break;
  }
}

void Board::advanceTo(double now) {
  // Steps run late still see this time, so what they queue counts from now_: a hiding due at 1.0
  // but run at 1.5 ends its turn at 1.8.
  now_ = std::max(now_, now);
  for (;;) {
    // The earliest step due; of steps due at once, the first queued. A step may queue or
    // cancel others, so the search starts again after each.
    auto next = steps_.end();
    for (auto it = steps_.begin(); it != steps_.end(); ++it)
      if (it->due <= now_ + kDueSlack && (next == steps_.end() || it->due < next->due)) next = it;
    if (next == steps_.end()) break;
    // Taken out and erased before it runs, because the step may itself add to or erase from
    // steps_.
    const std::function<void()> run = std::move(next->run);
    steps_.erase(next);
    if (run) run();
  }
  // Catches up on missed ticks without drift: a timer started at 10.0 and advanced to 13.5 ticks
  // for 11, 12 and 13.
  while (nextTick_ <= now_ + kDueSlack) {
    nextTick_ += kTimerInterval;
    updateTimer();
  }
}

double Board::nextDue() const {
  double due = nextTick_;
  for (const Step& s : steps_) due = std::min(due, s.due);
  return due;
}

void Board::turnOver(cardTab_struct& card, Timeline timeline, std::vector<FollowUp> followUps) {
  const auto& hook = timeline == Timeline::Open ? hooks.flipOpen : hooks.flipBack;
  if (hook) hook(card);
  const double end = now_ + kCardTurnSeconds;
  // The step with nothing to run keeps cardsBusy true and nextDue finite until the turn ends, even
  // without follow-ups.
  steps_.push_back({end, &card, timeline, {}});
  for (FollowUp& f : followUps) steps_.push_back({end + f.after, &card, timeline, std::move(f.run)});
}

void Board::flipOpen(cardTab_struct& card, std::vector<FollowUp> followUps) {
  turnOver(card, Timeline::Open, std::move(followUps));
}

void Board::flipBack(cardTab_struct& card, std::vector<FollowUp> followUps) {
  turnOver(card, Timeline::Back, std::move(followUps));
}

void Board::stopCard(const cardTab_struct& card) {
  std::erase_if(steps_, [&](const Step& s) { return s.card == &card; });
}

void Board::stopOpening(const cardTab_struct& card) {
  std::erase_if(steps_, [&](const Step& s) { return s.card == &card && s.timeline == Timeline::Open; });
}

void Board::hideCardsAndZero(cardTab_struct* a, cardTab_struct* b) {
  if (!a || !b || a->showed != 1 || b->showed != 1 || lastMasterCard) return;
  for (cardTab_struct* card : {a, b}) {
    stopCard(*card);
    // Each card takes one off showedCards, 2 to 0, and stays untouchable until its turn back has
    // ended.
    flipBack(*card, {{0, [this, card] { setCardFlippedBack(card); }}, {0, [this] { decreaseShowedCards(); }}});
  }
}

void Board::hideCards(std::array<cardTab_struct*, 2> cards, bool matched) {
  if (matched) return;
  for (cardTab_struct* card : cards)
    if (!card || card->showed != 1) return;
  for (cardTab_struct* card : cards) {
    // This also drops the pending automatic hiding and any turn back it already started.
    stopCard(*card);
    // showedCards is not decreased here: turnCard sets it to 1 for the third card, and two
    // decrements would then take it to -1.
    flipBack(*card, {{0, [this, card] { setCardFlippedBack(card); }}, {0, [this] { zeroLastMasterCard(); }}});
  }
}

void Board::setCardFlippedBack(cardTab_struct* card) {
  if (card) card->showed = 0;
}

void Board::decreaseShowedCards() { --showedCards; }

void Board::zeroLastMasterCard() { lastMasterCard = false; }

void Board::startTimer() {
  if (isTimerStarted) return;
  isTimerStarted = true;
  nextTick_ = now_ + kTimerInterval;
}

void Board::updateTimer() {
  ++timeSeconds;
  notify(hooks.setTimeLabel);
}

// isTimerStarted stays set, so a later turnCard cannot start the timer again.
void Board::stopTimer() { nextTick_ = std::numeric_limits<double>::infinity(); }

}  // namespace zuka
