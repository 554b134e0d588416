// The first menu of a process: four title cards turn over to spell the name, a star
// pops up and three small stars burst, then the title leaves to the left while the
// strips come in from the right. Later menus skip all of it.

#include "globals/Language.h"
#include "menus/MainScene.h"
#include "platform/core/Action.h"
#include "widgets/CardFlip.h"
#include "widgets/StarBurst.h"

namespace zuka {

namespace {
constexpr double kFlipSeconds = 0.3;
constexpr double kCardGap = 0.3;
constexpr double kTitleRest = 3.0;
constexpr float kSlidePeriod = 0.3f;
}  // namespace

void MainScene::createTitle() {
  titleLayer_ = mainLayer_->addChild(std::make_unique<Layer>(contentSize()), 1);
  // The word above the name is drawn in each language.
  kidsSprite_ = addSprite(*titleLayer_, kidsPicture(languageFor(ctx_.values.language)), {224, 965.6f});
  menuStar_ = addSprite(*titleLayer_, "MENU_GWIAZDA.png", {524.8f, 965.6f});
  lettersHolder_ = addSprite(*titleLayer_, "nic.png", {320, 727.04f});

  // Each card back covers its letter; places are in units of the holder's size.
  const Size w = lettersHolder_->contentSize();
  struct TitleCard {
    const char* letter;
    Vec2 letterAt, backAt;
  };
  constexpr TitleCard kCards[4] = {{"MENU_Z.png", {-50, 0.14f}, {-50, 0.14f}},
                                   {"MENU_U.png", {-15, 0.64f}, {-15, 0.14f}},
                                   {"MENU_K.png", {20, 0.14f}, {20, 0.14f}},
                                   {"MENU_A.png", {55, 0.14f}, {55, 0.64f}}};
  for (int i = 0; i < 4; ++i) {
    letterSprites_[i] =
        addSprite(*lettersHolder_, kCards[i].letter, {kCards[i].letterAt.x * w.width, kCards[i].letterAt.y * w.height});
    letterSprites_[i]->setScaleX(0);
  }
  for (int i = 0; i < 4; ++i)
    cardBackSprites_[i] =
        addSprite(*lettersHolder_, "MENU_TYL_KARTY.png", {kCards[i].backAt.x * w.width, kCards[i].backAt.y * w.height});

  enterPlayButton_ = addSprite(*mainLayer_, "play.png", {320, 340.8f}, 0.8f);
}

void MainScene::showEnterAnimation() {
  ProcessValues& v = ctx_.values;
  if (v.enterAnimationShowed) {
    enterPlayButton_->setScale(0);
    enterPlayButton_->setVisible(false);
    titleLayer_->setVisible(false);
    return;
  }
  // The built places; a game started later keeps the x and brings its own y.
  v.themeFrameLastPos = themeFrame()->position();
  v.pairsFrameLastPos = pairsFrame()->position();
  v.pairsInnerBarLastPos = pairsInnerBar()->position();
  v.themeInnerBarLastPos = themeInnerBar()->position();

  const Vec2 at = buttonsLayer_->position();
  buttonsLayer_->setPosition(at.x + outOfScreenDistance_, at.y);
  introRunning_ = true;
  animateMemory();
}

void MainScene::animateMemory() {
  auto flip = [this](int card) {
    return act::call([this, card] { flipMenuCard(*cardBackSprites_[card], *letterSprites_[card]); });
  };
  // The first card turns at once rather than from a call-back, which would start its turn
  // one frame late; the timeline runs on from there.
  flipMenuCard(*cardBackSprites_[0], *letterSprites_[0]);
  letterSprites_[0]->runAction(act::sequence(act::delay(kCardGap), flip(1), act::delay(kCardGap), flip(2),
                                             act::delay(kCardGap), act::call([this] {
                                               showMenuStar();
                                               flipMenuCard(*cardBackSprites_[3], *letterSprites_[3]);
                                               showStars();
                                             }),
                                             act::delay(kTitleRest), act::call([this] { autoEnterMenu(); })));
}

void MainScene::flipMenuCard(Sprite& back, Sprite& letter) {
  CardFlip(kFlipSeconds, 1).run(back, letter, [this] { playCardFlickSound(); });
}

void MainScene::showMenuStar() {
  menuStar_->setScale(0);
  menuStar_->setVisible(true);
  menuStar_->runAction(act::sequence(act::scaleTo(0.5, 0.9f), act::scaleTo(0.2, 0.8f)));
}

void MainScene::showStars() {
  StarBurst(ctx_.services.assets, ctx_.services.random, ctx_.values.col_star)
      .send(*this, ctx_.values.layout.adapted(320, 568));
}

void MainScene::playCardFlickSound() { ctx_.services.audio.playEffect("card_flick.mp3"); }

void MainScene::autoEnterMenu() { onSiema(); }

void MainScene::onSiema() {
  if (enterPlayButton_->numberOfRunningActions() > 0) return;
  letterSprites_[0]->stopAllActions();
  titleLayer_->runAction(act::elasticOut(kSlidePeriod, act::moveBy(slideDuration_, {-outOfScreenDistance_, 0})));
  enterPlayButton_->runAction(act::elasticOut(kSlidePeriod, act::moveBy(slideDuration_, {-outOfScreenDistance_, 0})));
  comeBackWithElements();
}

void MainScene::comeBackWithElements() {
  ctx_.values.enterAnimationShowed = true;
  buttonsLayer_->runAction(act::sequence(
      act::elasticOut(kSlidePeriod, act::moveBy(slideDuration_, {-outOfScreenDistance_, 0})), act::call([this] {
        introRunning_ = false;
        displayRateusPopup();
      })));
  playButton_->runAction(
      act::repeatForever(act::sequence(act::easeIn(2, act::scaleTo(1, 0.9f)), act::easeIn(2, act::scaleTo(1, 0.8f)))));
}

}  // namespace zuka
