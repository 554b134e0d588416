#include "globals/HoldGate.h"
#include "menus/SettingScene.h"
#include "platform/core/Action.h"

namespace zuka {

void SettingScene::holdForTwoSecondsStuffCreate() {
  holdPicture_ = addSprite(*this, "hold for 2 sec.png", 11);
  holdPicture_->setAnchorPoint({0, 0});
  holdPicture_->setPosition(-25, 121);
  holdPicture_->setVisible(false);
  for (int k = 0; k < 5; ++k) {
    timerRims_[k] = addSprite(*holdPicture_, "czasomierz_obwodka.png");
    timerRims_[k]->setPosition(26 + 28 * static_cast<float>(k), 30);
    timerFills_[k] = addSprite(*timerRims_[k], "czasomierz_wypelnienie.png");
    timerFills_[k]->setPosition(11.5f, 12);
    timerFills_[k]->setVisible(false);
  }
}

void SettingScene::holdForTwoSecondsStuffStart() {
  // Lights left by an abandoned gate stay lit; only stop and completion put them out.
  holdPicture_->stopAllActions();
  holdPicture_->setVisible(true);
  holdPicture_->runAction(
      holdGateTimeline(*holdPicture_, timerFills_, holdFinger_, [this] { holdForTwoSecondsStuffComplte(); }));
}

void SettingScene::holdForTwoSecondsStuffStop() { stopHoldGate(*holdPicture_, timerFills_); }

void SettingScene::holdForTwoSecondsStuffComplte() {
  if (holdTarget_ == kOtherGames) {
    sendOtherGamesEvent("parental gateway passed");
    holdForTwoSecondsStuffStop();
    ctx_.services.web.open(ctx_.config.developerPage);
  } else if (holdTarget_ == kPrivacyPolicy) {
    ctx_.services.web.open(ctx_.config.privacyPolicyPage);
    holdForTwoSecondsStuffStop();
  }
}

int SettingScene::litFills() const {
  int lit = 0;
  for (const Sprite* fill : timerFills_) lit += fill->isVisible();
  return lit;
}

}  // namespace zuka
