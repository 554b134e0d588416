// The settings' parental gate: a hold on the store link or on the privacy-policy
// button opens its page only once the gate's five lights have filled.

#include "menus/SettingScene.h"

namespace zuka {

void SettingScene::holdForTwoSecondsStuffCreate() {
  holdGate_ = addChild(std::make_unique<HoldGate>(ctx_.services.assets, 30), 11);
}

void SettingScene::holdForTwoSecondsStuffStart() {
  holdGate_->start(holdFinger_, [this] { holdForTwoSecondsStuffComplte(); });
}

void SettingScene::holdForTwoSecondsStuffStop() { holdGate_->stop(); }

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

}  // namespace zuka
