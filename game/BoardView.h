#pragma once
// The board's look: the cards' sprites on the game layer, their turns, the moves and
// time labels and the card sound, following the rules of cards/Board, whose drawing
// hooks it fills. It also runs the rules' time: it hands them the cards a touch lands
// on, with the scene's time, and wakes them through the scene's scheduler when their
// next step is due, so that a card's turn on screen and in the rules end in the same
// frame, and both stand still while the game is in the background.
//
// The view must live as long as the scene that holds its game layer: the turns and the
// wake-up call back into it. Everything runs on the frame-loop thread.

#include "cards/Board.h"
#include "platform/core/Label.h"
#include "platform/core/Node.h"
#include "platform/core/Services.h"

namespace zuka {

class Scene;

// The tag of every card back on the game layer.
inline constexpr int kCardBackTag = 100;

class BoardView {
 public:
  // Keeps references to all four, which outlive the view, and fills the board's hooks
  // for turns, labels and the card sound.
  BoardView(Board& board, const ProcessValues& values, Assets& assets, Audio& audio);
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // Deals the board (Board::putCards) and lays it onto `gameLayer`, face down: each
  // card's front (z 0, the face background with the object's picture) and back (z 1,
  // tag 100), both at the centre of its grid cell, stored in its record. Call once per
  // board, after the counters have been reset, on a layer that stands in its scene.
  void putCards(Node& gameLayer);
  // A touch the board takes, at `point` in world coordinates: every card whose back
  // lies under it is handed to the rules.
  void turnCardsAt(Vec2 point);

  // Shows movesNumber, or timeSeconds, on its label in the current language (English for
  // one the game does not know); a null label is left out.
  void setMovesLabel();
  void setTimeLabel();
  void playCardFlipSound();

  // The HUD labels, made and owned by the game scene.
  Label* movesLabel = nullptr;
  Label* timeLabel = nullptr;

 private:
  void placeCard(cardTab_struct& card, CardPlace place);
  // The card's side `shown` narrows to nothing, then `hidden` widens to the card's scale.
  void turnOver(Node& shown, Node& hidden);
  // The rules' time: the scene's, or the moment the wake-up was due for, if later.
  double now() const;
  void wakeWhenDue();
  Scene* scene() const;

  Board& board_;
  const ProcessValues& values_;
  Assets& assets_;
  Audio& audio_;
  Node* gameLayer_ = nullptr;
  double wakeDue_ = 0;
};

}  // namespace zuka
