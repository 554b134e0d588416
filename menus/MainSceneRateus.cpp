// The rate-us popup and its hold gate. The popup darkens the menu and takes every touch
// while shown; its rate button leads to the app's store page only after the finger has
// stayed down until five timer lights have filled, so that a child's quick tap does not
// leave the app. It comes up at most once per process and never in the app's first run.

#include "globals/StoredKeys.h"
#include "menus/MainScene.h"
#include "platform/core/Action.h"

namespace zuka {

namespace {
constexpr int kStorePage = 1;
}  // namespace

bool MainScene::rateusShown() const { return rateusPopup_ && rateusPopup_->scaleX() > 0; }

void MainScene::createRateusPopup() {
  const LayoutValues& l = ctx_.values.layout;
  rateusPopup_ = addChild(std::make_unique<ColorLayer>(Color4B{0, 0, 0, 100}, contentSize()), 100);
  rateusPopup_->setScale(0);

  // Only a holder of the panel picture's size: the visible panel is the taller copy inside
  // it. Opacity passes down to children here, so a picture-less frame keeps it from being
  // drawn instead of an opacity of 0, which would hide the whole popup.
  const TexturePtr panelPicture = ctx_.services.assets.texture("popup_v1.png");
  const Size panelSize = panelPicture->size();
  rateusPanel_ = rateusPopup_->addChild(
      std::make_unique<Sprite>(SpriteFrame{nullptr, {0, 0, panelSize.width, panelSize.height}, false, {}, panelSize}));
  rateusPanel_->setName("popup_v1.png");
  rateusPanel_->setPosition(l.GameLayerPositionX + 320, l.GameLayerPositionY + 568);

  addSprite(*rateusPanel_, "popup_v1.png", {291.5f, 158})->setScale(1.0f, 1.1f);  // 10 % taller than its picture
  addSprite(*rateusPanel_, "rateusstar.png", {291.5f, 190}, 0.8f);
  addSprite(*rateusPanel_, "rateustext.png", {291.5f, 205}, 0.9f);
  rateusButton_ = addSprite(*rateusPanel_, "rateus.png", {291.5f, 55});
  rateusCloseButton_ = addSprite(*rateusPanel_, "x_v1.png", {561, 304});
}

void MainScene::rateusTouched(Vec2 p) {
  if (isClickSprite(*rateusButton_, p) && rateusButton_->numberOfRunningActions() == 0) {
    holdTarget_ = kStorePage;
    // Centred over the button, its lower edge half a button above the button's top.
    const Size hold = holdGate_->contentSize();
    const Size panel = rateusPanel_->contentSize();
    const Vec2 button = rateusButton_->position();
    const Vec2 at = rateusPanel_->position();
    holdGate_->setPosition((button.x - 0.5f * hold.width) + (at.x - 0.5f * panel.width),
                           (at.y - 0.5f * panel.height) + button.y + rateusButton_->contentSize().height);
    holdForTwoSecondsStuffStart();
  } else if (isClickSprite(*rateusCloseButton_, p) && rateusCloseButton_->numberOfRunningActions() == 0) {
    closeRateusPopup();
  }
}

void MainScene::closeRateusPopup() {
  setToucheOff(0.4f);
  buttonClickAction(*rateusCloseButton_);
  rateusPopup_->setScale(0);
  // A finger still on the rate button would otherwise open the store behind a closed popup.
  if (holdTarget_ != 0) holdForTwoSecondsStuffStop();
}

void MainScene::holdForTwoSecondsStuffCreate() {
  holdGate_ = addChild(std::make_unique<HoldGate>(ctx_.services.assets, -20), 111);
  holdGate_->setColor({0, 0, 0});
}

void MainScene::displayRateusPopup() {
  SettingsStore& store = ctx_.services.store;
  if (readStored(store, stored::isRateLaunchFirstTime))
    rateusPopup_->setScale(1);
  else
    keepStored(store, stored::isRateLaunchFirstTime, true);
}

void MainScene::holdForTwoSecondsStuffStart() {
  holdGate_->start(holdFinger_, [this] { holdForTwoSecondsStuffComplte(); });
}

void MainScene::holdForTwoSecondsStuffComplte() {
  holdForTwoSecondsStuffStop();
  if (holdTarget_ == kStorePage) ctx_.services.web.open(ctx_.config.storePage);
}

void MainScene::holdForTwoSecondsStuffStop() { holdGate_->stop(); }

}  // namespace zuka
