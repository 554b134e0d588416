#include "cards/Board.h"

#include <cassert>
#include <cstdio>
#include <memory>
#include <utility>

#include "cards/Dealing.h"
#include "cards/Grid.h"
#include "cards/Theme.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"

namespace zuka {

namespace {
constexpr double kHalfFlip = 0.15;
constexpr float kFlipEaseRate = 2;
constexpr double kPairAnnounceToEndCheck = 1.0;
constexpr double kWrongPairShown = 0.7;
constexpr const char* kTimerKey = "updateTimer";

// The HUD's text for `count` in `language`, or nothing for a language without texts.
bool hudText(const std::string& language, const char* english, const char* polish, int count, std::string& out) {
  const char* format = language == "english" ? english : language == "polish" ? polish : nullptr;
  if (!format) return false;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, count);
  out = buffer;
  return true;
}
}  // namespace

Board::Board(ProcessValues& values, ServiceSet services) : values_(values), services_(services) {}

void Board::putCards(Node& gameLayer) {
  gameLayer_ = &gameLayer;
  setColsRowsScaleForPairsNumber(values_.currentPairsNumber);
  cardsTab = getCardsForTheme(2 * values_.currentPairsNumber);
  cellNumber = 0;
  cardsCounter = 0;
  for (int row = 0; row < rowsNumber; ++row) {
    for (int column = 0; column < colsNumber; ++column) {
      if (isEmptyCell(values_.currentPairsNumber, cellNumber)) {
        ++cellNumber;
        continue;
      }
      if (static_cast<std::size_t>(cardsCounter) < cardsTab.size()) placeCard(cardsTab[cardsCounter], row, column);
      ++cardsCounter;
      ++cellNumber;
    }
  }
}

void Board::placeCard(cardTab_struct& card, int row, int column) {
  auto back = std::make_unique<Sprite>(services_.assets.texture(cardBackName));
  auto front = std::make_unique<Sprite>(services_.assets.texture(themeFor(values_.currentThemeNumber).faceBackground));
  auto picture = std::make_unique<Sprite>(services_.assets.texture(card.imageName));
  const Size face = front->contentSize();
  picture->setPosition(face.width / 2, face.height / 2);
  front->addChild(std::move(picture));

  // The back picture sets the pitch of the grid, so every theme lays out alike.
  const Size backSize = back->contentSize();
  const Vec2 centre =
      cardCentre(row, column, rowsNumber, colsNumber, {cardScale * backSize.width, cardScale * backSize.height});
  front->setPosition(centre);
  back->setPosition(centre);
  front->setScale(0, cardScale);
  back->setScale(cardScale, cardScale);
  card.cardFront = gameLayer_->addChild(std::move(front), 0);
  card.cardBack = gameLayer_->addChild(std::move(back), 1, kCardBackTag);
}

void Board::setColsRowsScaleForPairsNumber(int pairs) {
  const Grid* grid = gridForPairs(pairs);
  if (!grid) return;
  rowsNumber = grid->rows;
  colsNumber = grid->columns;
  cardScale = grid->cardScale;
}

CardList Board::getCardsForTheme(int cardsCount) {
  cardBackName = themeFor(values_.currentThemeNumber).cardBack;
  return getCardsByTab(catalogueForTheme(values_.currentThemeNumber), cardsCount, values_.sliceNumber,
                       services_.random);
}

void Board::cardTouched(Vec2 point) {
  const std::int64_t now = services_.clock.nowMilliseconds();
  if (now - lastTouchTime <= kTouchGapMilliseconds) return;
  lastTouchTime = now;
  if (hooks.giftStarTakesTouch && hooks.giftStarTakesTouch(point)) return;
  // Cards never overlap, so going on after a hit costs nothing and turns nothing more.
  for (cardTab_struct& card : cardsTab)
    if (isHit(card, point)) turnCard(card);
}

bool Board::isHit(const cardTab_struct& card, Vec2 point) const {
  if (card.showed != 0 || !card.cardBack || !card.cardBack->parent()) return false;
  return card.cardBack->containsWorldPoint(point);
}

void Board::turnCard(cardTab_struct& card) {
  startTimer();
  playCardFlipSound();
  card.showed = 1;
  switch (showedCards) {
    case 1:
    case -1: {
      secondCard = &card;
      showedCards = 2;
      ++movesNumber;
      setMovesLabel();
      assert(firstCard && "a turn's second card needs its first");
      if (firstCard && card.cardNumber == firstCard->cardNumber) {
        ++pairsFound;
        lastPairMatched = true;
        std::vector<ActionPtr> followUps;
        followUps.push_back(act::call([this, number = card.cardNumber] {
          if (hooks.newPair) hooks.newPair(number);
        }));
        followUps.push_back(act::delay(kPairAnnounceToEndCheck));
        followUps.push_back(act::call([this] {
          if (hooks.checkNewThemeLevel) hooks.checkNewThemeLevel();
        }));
        flipOpen(card, std::move(followUps));
      } else {
        lastPairMatched = false;
        lastMasterCard = false;
        card.cardBack->stopAllActions();
        std::vector<ActionPtr> followUps;
        followUps.push_back(act::delay(kWrongPairShown));
        followUps.push_back(act::call([this, a = secondCard, b = firstCard] { hideCardsAndZero(a, b); }));
        flipOpen(card, std::move(followUps));
      }
      break;
    }
    case 2:
      lastMasterCard = true;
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

namespace {
// A card's turn, run on `shown`: it narrows to nothing, then `hidden` widens back to the
// card's scale, then `followUps` run.
void turnOver(Node& shown, Node& hidden, float cardScale, std::vector<ActionPtr> followUps) {
  std::vector<ActionPtr> steps;
  steps.push_back(act::easeIn(kFlipEaseRate, act::scaleTo(kHalfFlip, 0, cardScale)));
  steps.push_back(act::targeted(hidden, act::easeOut(kFlipEaseRate, act::scaleTo(kHalfFlip, cardScale, cardScale))));
  for (ActionPtr& a : followUps) steps.push_back(std::move(a));
  shown.runAction(std::make_unique<Sequence>(std::move(steps)));
}
}  // namespace

void Board::flipOpen(cardTab_struct& card, std::vector<ActionPtr> followUps) {
  turnOver(*card.cardBack, *card.cardFront, cardScale, std::move(followUps));
}

void Board::flipBack(cardTab_struct& card, std::vector<ActionPtr> followUps) {
  turnOver(*card.cardFront, *card.cardBack, cardScale, std::move(followUps));
}

void Board::stopCard(cardTab_struct& card) {
  card.cardFront->stopAllActions();
  card.cardBack->stopAllActions();
}

void Board::hideCardsAndZero(cardTab_struct* a, cardTab_struct* b) {
  if (!a || !b || a->showed != 1 || b->showed != 1 || lastMasterCard) return;
  for (cardTab_struct* card : {a, b}) {
    stopCard(*card);
    std::vector<ActionPtr> followUps;
    followUps.push_back(act::call([this, card] { setCardFlippedBack(card); }));
    followUps.push_back(act::call([this] { decreaseShowedCards(); }));
    flipBack(*card, std::move(followUps));
  }
}

void Board::hideCards(std::array<cardTab_struct*, 2> cards, bool matched) {
  if (matched) return;
  for (cardTab_struct* card : cards)
    if (!card || card->showed != 1) return;
  for (cardTab_struct* card : cards) {
    // Stopping both sprites also drops the pending automatic hiding and any flip back
    // it already started.
    stopCard(*card);
    std::vector<ActionPtr> followUps;
    followUps.push_back(act::call([this, card] { setCardFlippedBack(card); }));
    followUps.push_back(act::call([this] { zeroLastMasterCard(); }));
    flipBack(*card, std::move(followUps));
  }
}

void Board::setCardFlippedBack(cardTab_struct* card) {
  if (card) card->showed = 0;
}

void Board::decreaseShowedCards() { --showedCards; }

void Board::zeroLastMasterCard() { lastMasterCard = false; }

Scheduler* Board::scheduler() const {
  Scene* scene = gameLayer_ ? gameLayer_->scene() : nullptr;
  return scene ? &scene->scheduler() : nullptr;
}

void Board::startTimer() {
  if (isTimerStarted) return;
  isTimerStarted = true;
  Scheduler* s = scheduler();
  assert(s && "the board's timer needs putCards on a game layer that stands in a scene");
  if (!s) return;
  s->unschedule(this, kTimerKey);
  s->schedule(
      this, kTimerKey, [this](float dt) { updateTimer(dt); }, 1.0);
}

void Board::updateTimer(float) {
  ++timeSeconds;
  std::string text;
  if (timeLabel && hudText(values_.language, "Time: %d", "Czas: %d", timeSeconds, text)) timeLabel->setText(text);
}

void Board::stopTimer() {
  if (Scheduler* s = scheduler()) s->unschedule(this, kTimerKey);
}

void Board::setMovesLabel() {
  std::string text;
  if (movesLabel && hudText(values_.language, "Moves: %d", "Ruchy: %d", movesNumber, text)) movesLabel->setText(text);
}

void Board::playCardFlipSound() { services_.audio.playEffect("click_fingers.mp3"); }

}  // namespace zuka
