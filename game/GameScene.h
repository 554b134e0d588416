#pragma once
// The playing screen: one board with its backdrop, the moves and time labels, the name
// label and the back button. It owns the board's rules (cards/Board) and their look
// (BoardView), routes each touch (the back button, the gap between touches, the gift
// star, the cards), fills the rules' hooks with the rewards (three stars and the
// object's name for every pair; the praise word and the gift star at the end), and
// leads either to the next board of the same settings or back to the main menu. A new
// GameScene is made for every board.
//
// Once it has asked to be replaced it asks no more: the first request wins, so no
// event is sent twice and the scene is never replaced twice.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/Board.h"
#include "game/BoardView.h"
#include "globals/SceneContext.h"
#include "platform/core/Label.h"
#include "platform/core/Sprite.h"

namespace zuka {

class GameScene : public Layer {
 public:
  explicit GameScene(SceneContext& ctx);
  const char* className() const override { return "GameScene"; }
  bool init() override;

  void onTouchesBegan(const Touches& touches) override;
  void onKeyReleased(Key key) override;

  // Builds the game layer, backdrop, labels and board.
  void createPuzzles();
  // A touch that is not the back button's, at `point` in world coordinates: dropped
  // within the gap after the last accepted one, the gift star's while it is active, and
  // otherwise the cards'.
  void cardTouched(Vec2 point);
  // Resets the board's counters before dealing.
  void initLevelLogic();
  // The end-of-board check, 1.0 s after each pair has been announced.
  void checkNewThemeLevel();
  // The gift star's flight has ended: the next board.
  void enterNewLevelTheme();
  // Leaves to the main menu when targetLevel is -1; the argument is not used.
  void goToLevel(float);
  void buttonClickAction(Sprite& button);
  void setToucheOn(float);

  // A found pair: stars, the spoken name and, with speech on, the shown name.
  void newPair(int cardNumber);
  std::string getTextForThemeAndCardNumber(const Theme& theme, int cardNumber) const;
  void playProperPairSound(const Theme& theme, int cardNumber);
  void showProperLabel(const Theme& theme, int cardNumber);
  void playFanfareSound();

  void showStars();
  void initBigStarColours();
  void addGiftStar();
  void smileTeddyBear();
  void blinkStarsEye(Sprite& eye);
  void flyAwayWithStar();
  // A touch while the gift star is active: it flies away when touched at rest.
  void giftStarTouched(Vec2 point);

  // Every card as "card N" (N its place in the deck, which is the reading order), the
  // gift star as "star" while a touch would make it fly, and "back". A card is disabled
  // while face up and while the gift star has the touches; a card face up shows its
  // picture.
  void touchTargets(TouchTargets& out) const override;
  // Not while a card turns or has what follows its turn still to come.
  bool isSettled() const override { return !board_.cardsBusy(); }

  std::string stateKey() const override { return "game"; }
  void writeState(JsonWriter& w) const override;

  Board& board() { return board_; }
  BoardView& boardView() { return boardView_; }
  Sprite* backButton() const { return backButton_; }
  Sprite* giftStar() const { return giftStar_; }
  Label* nameLabel() const { return nameLabel_; }
  Label* movesLabel() const { return movesLabel_; }
  Label* timeLabel() const { return timeLabel_; }
  Node* gameLayer() const { return gameLayer_; }
  bool isLevelFinished() const { return isLevelFinished_; }
  bool isGiftStarActive() const { return isGiftStarActive_; }
  Vec2 giftStarRestPosition() const { return giftStarRestPosition_; }

 private:
  struct Factors {
    float sx, sy, vx, vy, d;
  };
  Factors factors() const;
  void sendEvent(const char* event, const char* description);
  void lockInput(double seconds);
  // The current language's recordings' suffix.
  std::string suffix() const;

  SceneContext& ctx_;
  Board board_;
  BoardView boardView_;
  Node* gameLayer_ = nullptr;
  Label* movesLabel_ = nullptr;
  Label* timeLabel_ = nullptr;
  Label* nameLabel_ = nullptr;
  Sprite* backButton_ = nullptr;
  int targetLevel_ = 0;

  // Fill and face colours of the gift star.
  std::vector<std::pair<Color3B, Color3B>> bigStarColours_;
  Sprite* giftStar_ = nullptr;
  Sprite* giftStarEyes_[2] = {nullptr, nullptr};
  Vec2 giftStarRestPosition_;
  bool isGiftStarActive_ = false;
  bool isLevelFinished_ = false;
  bool leaving_ = false;
};

}  // namespace zuka
