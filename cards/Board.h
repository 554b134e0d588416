#pragma once
// One board of the game: the dealt deck on the game layer and the rules of a turn. The
// game scene owns one Board per board, fills its hooks and labels, resets its counters
// when the board is set up (the fields carry the names the rest of the game uses) and
// hands it every touch that is not on the back button.
//
// Card turns and their follow-ups are timed steps on the cards' own sprites, so that
// stopping a card's sprites also cancels what was due to happen after its turn. The
// Board must live as long as the scene that holds its game layer: the steps and the
// one-second timer call back into it. Everything runs on the frame-loop thread.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards/Catalogue.h"
#include "globals/ProcessValues.h"
#include "platform/core/Action.h"
#include "platform/core/Label.h"
#include "platform/core/Node.h"
#include "platform/core/Services.h"

namespace zuka {

class Scheduler;

// The tag of every card back on the game layer.
inline constexpr int kCardBackTag = 100;
// Touches closer than this to the last accepted one are dropped.
inline constexpr std::int64_t kTouchGapMilliseconds = 190;

class Board {
 public:
  // What the game scene does when the rules say so. Empty hooks are skipped.
  struct Hooks {
    // A pair was found: called when its second card has finished turning.
    std::function<void(int cardNumber)> newPair;
    // Called 1.0 s after each newPair; the scene decides whether the board is complete.
    std::function<void()> checkNewThemeLevel;
    // Asked first for every accepted touch: true when the gift star is active and
    // exists, so that the touch is the star's (the hook applies the star's own rule)
    // and no card sees it.
    std::function<bool(Vec2 point)> giftStarTakesTouch;
  };

  // Keeps references to `values` and the services; both outlive the board.
  Board(ProcessValues& values, ServiceSet services);
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // Deals the board for the current pairs and theme onto `gameLayer`, face down:
  // advances the slice, replaces `cardsTab` and adds each card's front (z 0) and back
  // (z 1, tag 100). Call once per board, after the counters have been reset.
  void putCards(Node& gameLayer);
  // Copies the grid row for `pairs` into rowsNumber, colsNumber and cardScale; leaves
  // them as they are for an unsupported number.
  void setColsRowsScaleForPairsNumber(int pairs);
  // Sets cardBackName for the current theme and returns the next shuffled stretch of its
  // catalogue of `cardsCount` cards, advancing the process-wide sliceNumber.
  CardList getCardsForTheme(int cardsCount);

  // A touch at `point` in world coordinates: turns the face-down card under it, if any,
  // and plays the turn's consequences out on virtual time.
  void cardTouched(Vec2 point);
  // The automatic hiding of a wrong pair; nothing unless both are still shown and no
  // third card has taken over meanwhile.
  void hideCardsAndZero(cardTab_struct* a, cardTab_struct* b);
  // Turns a shown wrong pair back at once (a third card was touched), cancelling its
  // pending automatic hiding; a matched pair stays up.
  void hideCards(std::array<cardTab_struct*, 2> cards, bool matched);
  // Marks `card` face down and touchable again.
  void setCardFlippedBack(cardTab_struct* card);
  void decreaseShowedCards();
  void zeroLastMasterCard();
  // Starts the one-second timer unless it runs already.
  void startTimer();
  // One tick of the timer: a second more, shown on the time label.
  void updateTimer(float dt);
  // Stops the one-second timer for good (the end of the board); the label keeps its text.
  void stopTimer();
  // Shows movesNumber on the moves label in the current language.
  void setMovesLabel();
  void playCardFlipSound();

  Hooks hooks;
  // The HUD labels, made and owned by the game scene; null ones are left alone. For an
  // unknown language their texts stay as they are.
  Label* movesLabel = nullptr;
  Label* timeLabel = nullptr;

  // The dealt deck; it is not resized during play, so pointers into it stay valid.
  CardList cardsTab;
  // 0: no card of the turn shown; 1: the first shown; 2: two shown (after a match it
  // stays 2 until the next touch). Values outside -2 to 2 count as 0.
  int showedCards = 0;
  cardTab_struct* firstCard = nullptr;
  cardTab_struct* secondCard = nullptr;
  bool lastPairMatched = false;
  // A third card took over while two were shown; the automatic hiding then does nothing.
  bool lastMasterCard = false;
  int pairsFound = 0;
  int movesNumber = 0;
  int timeSeconds = 0;
  bool isTimerStarted = false;
  // Milliseconds of the last accepted touch.
  std::int64_t lastTouchTime = 0;
  float cardScale = 1.0f;
  int rowsNumber = 0;
  int colsNumber = 0;
  // Dealing's cursors: the cell being filled and the next deck record.
  int cellNumber = 0;
  int cardsCounter = 0;
  std::string cardBackName = "tyl_karty1.png";

 private:
  void placeCard(cardTab_struct& card, int row, int column);
  bool isHit(const cardTab_struct& card, Vec2 point) const;
  void turnCard(cardTab_struct& card);
  // Flip open runs on the back, flip back on the front; `followUps` go on that timeline.
  void flipOpen(cardTab_struct& card, std::vector<ActionPtr> followUps = {});
  void flipBack(cardTab_struct& card, std::vector<ActionPtr> followUps);
  void stopCard(cardTab_struct& card);
  Scheduler* scheduler() const;

  ProcessValues& values_;
  ServiceSet services_;
  Node* gameLayer_ = nullptr;
};

}  // namespace zuka
