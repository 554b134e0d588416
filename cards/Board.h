#pragma once
// The rules of one board, free of drawing: the dealt deck and its grid, the turn
// counter, the counters of moves, pairs and seconds, the gap between accepted touches,
// and what each turned card leads to and when. The game scene owns one Board per board
// and resets its counters when the board is set up (the fields carry the names the rest
// of the game uses). The board's look (game/BoardView) fills the hooks that draw and
// sound, and hands the Board every card a touch lands on.
//
// A state machine on the time it is given, in seconds: a card's turn and what follows
// it are steps queued on the card, due at a time, so that stopping a card also cancels
// what was due after its turn; advanceTo runs what has come due, and nextDue says when
// to call it next. The gap between touches is measured on the millisecond clock the
// caller reads. Everything runs on the frame-loop thread.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "cards/Catalogue.h"
#include "cards/Theme.h"
#include "globals/ProcessValues.h"
#include "platform/core/RandomSource.h"

namespace zuka {

// Touches closer than this to the last accepted one are dropped.
inline constexpr std::int64_t kTouchGapMilliseconds = 190;
// A card's turn, face up or face down: it narrows to nothing, then its other side widens.
inline constexpr double kCardTurnSeconds = 0.3;

// The grid cell a card of the deck lies in; row 0 is the top row.
struct CardPlace {
  int row = 0;
  int column = 0;
  bool operator==(const CardPlace&) const = default;
};

class Board {
 public:
  // What the screen does when the rules say so. Empty hooks are skipped. They are called
  // from turnCard and advanceTo.
  struct Hooks {
    // `card` starts to turn face up (flipOpen) or face down (flipBack), for
    // kCardTurnSeconds; a turn of it still under way stops where it stands.
    std::function<void(cardTab_struct& card)> flipOpen;
    std::function<void(cardTab_struct& card)> flipBack;
    // A touch has turned a card.
    std::function<void()> playCardFlipSound;
    // movesNumber, or timeSeconds, has changed.
    std::function<void()> setMovesLabel;
    std::function<void()> setTimeLabel;
    // A pair was found: called when its second card has finished turning.
    std::function<void(int cardNumber)> newPair;
    // Called 1.0 s after each newPair; the scene decides whether the board is complete.
    std::function<void()> checkNewThemeLevel;
  };

  // Keeps references to `values`, `random` and `theme`, the row every card of the board
  // comes from; all three outlive the board.
  Board(ProcessValues& values, RandomSource& random, const Theme& theme);
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // Deals the board for the current pairs and the board's theme, face down: advances the slice,
  // replaces `cardsTab` and gives each of its records a grid cell in `places`. Call once
  // per board, after the counters have been reset.
  void putCards();
  // Copies the grid row for `pairs` into rowsNumber, colsNumber and cardScale; leaves
  // them as they are for an unsupported number.
  void setColsRowsScaleForPairsNumber(int pairs);
  // Sets cardBackName for the board's theme and returns the next shuffled stretch of its
  // catalogue of `cardsCount` cards, advancing the process-wide sliceNumber.
  CardList getCardsForTheme(int cardsCount);

  // The first rule of every touch: false, and the touch is dropped, when it comes within
  // kTouchGapMilliseconds of the last accepted one; otherwise it becomes the last one.
  bool acceptTouch(std::int64_t nowMilliseconds);
  // An accepted touch landed on `card`, a record of cardsTab, at time `now`: a face-down
  // card turns up and the turn plays out; a face-up one does nothing.
  void turnCard(cardTab_struct& card, double now);
  // Runs every step due by `now`, then the timer's ticks due by then (so that an end
  // check stops the timer before a tick of the same moment). `now` never goes back.
  void advanceTo(double now);
  // When the next step or tick is due; infinity when none is.
  double nextDue() const;
  // The row the board's cards, back and face come from.
  const Theme& theme() const { return theme_; }
  // True while a card is turning or has a step queued.
  bool cardsBusy() const { return !steps_.empty(); }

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
  // One tick of the timer: a second more.
  void updateTimer();
  // Stops the one-second timer for good (the end of the board).
  void stopTimer();

  Hooks hooks;

  // The dealt deck; it is not resized during play, so pointers into it stay valid. The
  // records' sprites are the look's: the rules never touch them.
  CardList cardsTab;
  // The grid cell of each record of cardsTab, in the same order.
  std::vector<CardPlace> places;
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
  // A card's two timelines: its turn face up and what follows it, and its turn face
  // down and what follows that. (On screen they run on the card's back and its front.)
  enum class Timeline { Open, Back };
  struct Step {
    double due;
    cardTab_struct* card;
    Timeline timeline;
    std::function<void()> run;  // empty for the end of a turn
  };
  // A step of a turn's sequence, `after` seconds after the turn has ended.
  struct FollowUp {
    double after;
    std::function<void()> run;
  };

  void turnOver(cardTab_struct& card, Timeline timeline, std::vector<FollowUp> followUps);
  void flipOpen(cardTab_struct& card, std::vector<FollowUp> followUps = {});
  void flipBack(cardTab_struct& card, std::vector<FollowUp> followUps);
  // Cancels what is queued on the card: on both timelines, or on its opening one.
  void stopCard(const cardTab_struct& card);
  void stopOpening(const cardTab_struct& card);
  template <class F>
  static void notify(const F& hook) {
    if (hook) hook();
  }

  ProcessValues& values_;
  RandomSource& random_;
  const Theme& theme_;
  std::vector<Step> steps_;                                    // in the order they were queued
  double now_ = 0;                                             // the time of the call being handled
  double nextTick_ = std::numeric_limits<double>::infinity();  // while the timer does not run
};

}  // namespace zuka
