/*
 * Ties the rules in Board to sprites, labels and sound. The constructor fills the board's hooks,
 * so a step in the rules comes back here as a turn, a label text or a click. putCards has to come
 * before any touch, because it sets the layer through which the scene, its clock and its scheduler
 * are reached. After that a touch hands the scene's time to the rules and schedules one wake-up
 * for their next due step, and each wake-up schedules the one after it.
 */
#include "game/BoardView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "cards/Grid.h"
#include "cards/Theme.h"
#include "globals/Language.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "widgets/CardFlip.h"

namespace zuka {

namespace {
// Together with `this` it identifies the view's single wake-up, so that the same one can be taken
// off the scheduler again.
constexpr const char* kWakeKey = "board";

}  // namespace

BoardView::BoardView(Board& board, const ProcessValues& values, Assets& assets, Audio& audio)
    : board_(board), values_(values), assets_(assets), audio_(audio) {
  // Whatever turn of the card still runs stops where it stands, and the new one starts
  // from there.
  board_.hooks.flipOpen = [this](cardTab_struct& card) {
    card.cardFront->stopAllActions();
    card.cardBack->stopAllActions();
    turnOver(*card.cardBack, *card.cardFront);
  };
  board_.hooks.flipBack = [this](cardTab_struct& card) {
    card.cardFront->stopAllActions();
    card.cardBack->stopAllActions();
    turnOver(*card.cardFront, *card.cardBack);
  };
  board_.hooks.playCardFlipSound = [this] { playCardFlipSound(); };
  board_.hooks.setMovesLabel = [this] { setMovesLabel(); };
  board_.hooks.setTimeLabel = [this] { setTimeLabel(); };
}

void BoardView::putCards(Node& gameLayer) {
  gameLayer_ = &gameLayer;
  board_.putCards();
  for (std::size_t i = 0; i < board_.places.size(); ++i) placeCard(board_.cardsTab[i], board_.places[i]);
}

void BoardView::placeCard(cardTab_struct& card, CardPlace place) {
  const float s = board_.cardScale;
  auto back = std::make_unique<Sprite>(assets_.texture(board_.cardBackName));
  auto front = std::make_unique<Sprite>(assets_.texture(board_.theme().faceBackground));
  auto picture = std::make_unique<Sprite>(assets_.texture(card.imageName));
  const Size face = front->contentSize();
  picture->setPosition(face.width / 2, face.height / 2);
  front->addChild(std::move(picture));

  // The back picture sets the pitch of the grid, so every theme lays out alike.
  const Size backSize = back->contentSize();
  const Vec2 centre = cardCentre(place.row, place.column, board_.rowsNumber, board_.colsNumber,
                                 {s * backSize.width, s * backSize.height});
  front->setPosition(centre);
  back->setPosition(centre);
  // The front starts with no width because the card lies face down; the first turn widens it to
  // the card's scale.
  front->setScale(0, s);
  back->setScale(s, s);
  // The layer owns both sprites from here on. The record keeps plain pointers, which are good only
  // as long as the layer holds the sprites.
  card.cardFront = gameLayer_->addChild(std::move(front), 0);
  card.cardBack = gameLayer_->addChild(std::move(back), 1, kCardBackTag);
}

void BoardView::turnCardsAt(Vec2 point) {
  // Read once, so that the rules get the same moment for whatever this touch turns.
  const double at = now();
  // Cards never overlap, so going on after a hit costs nothing and turns nothing more.
  for (cardTab_struct& card : board_.cardsTab)
    if (card.cardBack && card.cardBack->parent() && card.cardBack->containsWorldPoint(point)) board_.turnCard(card, at);
  wakeWhenDue();
}

void BoardView::turnOver(Node& shown, Node& hidden) { CardFlip(kCardTurnSeconds, board_.cardScale).run(shown, hidden); }

Scene* BoardView::scene() const { return gameLayer_ ? gameLayer_->scene() : nullptr; }

double BoardView::now() const {
  const Scene* s = scene();
  // Until the cards are laid on a layer there is no scene, and the time is 0.
  return s ? s->time() : 0;
}

void BoardView::wakeWhenDue() {
  Scene* s = scene();
  if (!s) return;
  const double due = board_.nextDue();
  // A due time that is not finite means no step is pending, so a wake-up left from before is
  // dropped.
  if (!std::isfinite(due)) return s->scheduler().unschedule(this, kWakeKey);
  // Kept for the callback. With a step due at 10.4 and a scene clock that reads 10.3999 when the
  // wake-up fires, the rules still advance to 10.4 and the step is not missed.
  wakeDue_ = due;
  s->scheduler().scheduleOnce(
      this, kWakeKey,
      [this](float) {
        // The scheduler's count of the delay decides the frame; the scene's clock may
        // differ from it by a rounding.
        board_.advanceTo(std::max(now(), wakeDue_));
        wakeWhenDue();
      },
      std::max(0.0, due - now()));
}

void BoardView::setMovesLabel() {
  if (movesLabel) movesLabel->setText(hudText(languageFor(values_.language).movesFormat, board_.movesNumber));
}

void BoardView::setTimeLabel() {
  if (timeLabel) timeLabel->setText(hudText(languageFor(values_.language).timeFormat, board_.timeSeconds));
}

void BoardView::playCardFlipSound() { audio_.playEffect("click_fingers.mp3"); }

}  // namespace zuka
