#include "menus/MainScene.h"

#include "globals/AudioLevels.h"
#include "globals/ScreenTools.h"
#include "platform/core/Action.h"
#include "platform/core/Json.h"

namespace zuka {

namespace {
constexpr const char* kMenuBackground = "tlo_menu_b_krecone.png";
constexpr const char* kClickSound = "common_menu_click.mp3";
constexpr const char* kMenuMusic = "blues_tovimek2long.mp3";
constexpr float kStripWidth = 138;
constexpr float kStripHeight = 1136;
// The strips' inner bars start a quarter of the design's height up, where the frames are.
constexpr float kChoiceY = 0.25f * 1136;
constexpr Color4B kStripColour{254, 255, 255, 255};

// A strip: its outer bar with a tall backing layer behind it, so that no gap shows when
// the inner bar scrolls.
Node* addStrip(Node& parent, float x) {
  auto* bar = parent.addChild(std::make_unique<ColorLayer>(kStripColour, Size{kStripWidth, kStripHeight}));
  bar->setIgnoreAnchorForPosition(false);
  bar->setAnchorPoint({0.5f, 0});
  bar->setPosition(x, 0);
  auto* backing = bar->addChild(std::make_unique<ColorLayer>(kStripColour, Size{kStripWidth, 2 * kStripHeight}), -1);
  backing->setIgnoreAnchorForPosition(false);
  backing->setAnchorPoint({0.5f, 0.5f});
  backing->setPosition(69, 568);
  return bar;
}

Node* addInnerBar(Node& bar, Color4B colour) {
  auto* inner = bar.addChild(std::make_unique<ColorLayer>(colour, bar.contentSize()));
  inner->setIgnoreAnchorForPosition(false);
  inner->setAnchorPoint({0, 0});
  inner->setPosition(0, kChoiceY);
  return inner;
}
}  // namespace

MainScene::MainScene(SceneContext& ctx) : Layer(ctx.director.visibleSize()), ctx_(ctx) {}

Sprite* MainScene::addSprite(Node& parent, const std::string& file, int zOrder) {
  return addPicture(parent, ctx_.services.assets, file, zOrder);
}

float MainScene::sceneY(const Node& node) {
  const Node* parent = node.parent();
  return parent ? parent->convertToWorldSpace(node.position()).y : node.position().y;
}

bool MainScene::init() {
  enableTouches();
  enableKeys();
  ctx_.director.setInputEnabled(true);

  AudioLevels(ctx_.values, ctx_.services.store, ctx_.services.audio).loadLevels(false);

  const LayoutValues& l = ctx_.values.layout;
  backgroundSprite_ = addSprite(*this, kMenuBackground, 0);
  backgroundSprite_->setScale(l.BackgroundScale, l.BackgroundScale);
  backgroundSprite_->setPosition(l.adapted(320, 568));

  slideDuration_ = 3.0f;
  createArea();

  createRateusPopup();
  holdForTwoSecondsStuffCreate();
  playMainMusic();
  return true;
}

void MainScene::createArea() {
  const LayoutValues& l = ctx_.values.layout;
  ProcessValues& v = ctx_.values;

  mainLayer_ = addChild(std::make_unique<Layer>(contentSize()), 1);
  mainLayer_->setPosition(l.GameLayerPositionX, l.GameLayerPositionY);

  gradientLayer_ = mainLayer_->addChild(std::make_unique<GradientLayer>(
      Color4B{187, 225, 227, 255}, Color4B{187, 255, 227, 255}, Vec2{0, -1}, ctx_.director.visibleSize()));
  gradientLayer_->setIgnoreAnchorForPosition(false);
  gradientLayer_->setAnchorPoint({0.5f, 0.5f});
  gradientLayer_->setPosition(320, 568);

  rotatingBackground_ = addSprite(*mainLayer_, kMenuBackground);
  rotatingBackground_->setPosition(322, 568);

  // Undoes mainLayer's vertical offset, so that the strips' space is the scene's in y.
  buttonsLayer_ = mainLayer_->addChild(std::make_unique<Layer>(contentSize()), 1);
  buttonsLayer_->setPosition(0, -l.GameLayerPositionY);

  pairsBar_ = addStrip(*buttonsLayer_, 121.6f);
  pairsInnerBar_ = addInnerBar(*pairsBar_, {254, 254, 255, 255});
  themeBar_ = addStrip(*buttonsLayer_, 339.2f);
  themeInnerBar_ = addInnerBar(*themeBar_, {254, 255, 255, 255});

  pairsFrame_ = addSprite(*buttonsLayer_, "wybor_poziomu.png");
  pairsFrame_->setPosition(121.6f, kChoiceY);
  themeFrame_ = addSprite(*buttonsLayer_, "wybor_swiata.png");
  themeFrame_->setPosition(339.2f, kChoiceY);

  playButton_ = addSprite(*buttonsLayer_, "play.png");
  playButton_->setScale(0.8f);
  playButton_->setPosition(544, 511.2f + 3 * l.LongdeviceScaleYDiff);

  settingsButton_ = addSprite(*buttonsLayer_, "btn_setting.png");
  settingsButton_->setPosition(l.GameLayerPositionX + 585, 1081 + 3 * l.LongdeviceScaleYDiff);

  titleLayer_ = mainLayer_->addChild(std::make_unique<Layer>(contentSize()), 1);
  kidsSprite_ = addSprite(*titleLayer_, "MENU_KIDS.png");
  kidsSprite_->setPosition(224, 965.6f);
  menuStar_ = addSprite(*titleLayer_, "MENU_GWIAZDA.png");
  menuStar_->setPosition(524.8f, 965.6f);
  lettersHolder_ = addSprite(*titleLayer_, "nic.png");
  lettersHolder_->setPosition(320, 727.04f);

  const Size w = lettersHolder_->contentSize();
  struct TitleCard {
    const char* letter;
    Vec2 letterAt, backAt;  // in units of the holder's size
  };
  constexpr TitleCard kCards[4] = {{"MENU_Z.png", {-50, 0.14f}, {-50, 0.14f}},
                                   {"MENU_U.png", {-15, 0.64f}, {-15, 0.14f}},
                                   {"MENU_K.png", {20, 0.14f}, {20, 0.14f}},
                                   {"MENU_A.png", {55, 0.14f}, {55, 0.64f}}};
  for (int i = 0; i < 4; ++i) {
    letterSprites_[i] = addSprite(*lettersHolder_, kCards[i].letter);
    letterSprites_[i]->setPosition(kCards[i].letterAt.x * w.width, kCards[i].letterAt.y * w.height);
    letterSprites_[i]->setScaleX(0);
  }
  for (int i = 0; i < 4; ++i) {
    cardBackSprites_[i] = addSprite(*lettersHolder_, "MENU_TYL_KARTY.png");
    cardBackSprites_[i]->setPosition(kCards[i].backAt.x * w.width, kCards[i].backAt.y * w.height);
  }

  enterPlayButton_ = addSprite(*mainLayer_, "play.png", 0);
  enterPlayButton_->setScale(0.8f);
  enterPlayButton_->setPosition(320, 340.8f);

  outOfScreenDistance_ = 1.1f * l.ViewResolutionSize.width;

  menuStar_->setVisible(false);
  showEnterAnimation();

  rotatingBackground_->runAction(act::repeatForever(act::rotateBy(40, 360)));

  addPairsButtons();
  addThemesButtons();

  if (v.positionsSetted) {
    themeFrame_->setPosition(v.themeFrameLastPos);
    pairsFrame_->setPosition(v.pairsFrameLastPos);
    pairsInnerBar_->setPosition(v.pairsInnerBarLastPos);
    themeInnerBar_->setPosition(v.themeInnerBarLastPos);
  }

  playButton_->runAction(
      act::repeatForever(act::sequence(act::easeIn(2, act::spawn(act::scaleTo(1, 0.9f), act::moveBy(1, {0, 10}))),
                                       act::easeIn(2, act::spawn(act::scaleTo(1, 0.8f), act::moveBy(1, {0, -10}))))));
}

void MainScene::onTouchesBegan(const Touches& touches) {
  if (touches.empty()) return;
  const Vec2 p = touches.back().location;
  holdFinger_ = GateFinger::of(ctx_.director, touches.back());

  if (rateusShown()) {
    if (isClickSprite(*rateusButton_, p) && rateusButton_->numberOfRunningActions() == 0) {
      holdTarget_ = 1;
      const Size hold = holdGate_->contentSize();
      const Size panel = rateusPanel_->contentSize();
      const Vec2 button = rateusButton_->position();
      const Vec2 at = rateusPanel_->position();
      holdGate_->setPosition((button.x - 0.5f * hold.width) + (at.x - 0.5f * panel.width),
                             (at.y - 0.5f * panel.height) + button.y + rateusButton_->contentSize().height);
      holdForTwoSecondsStuffStart();
    } else if (isClickSprite(*rateusCloseButton_, p) && rateusCloseButton_->numberOfRunningActions() == 0) {
      setToucheOff(0.4f);
      buttonClickAction(*rateusCloseButton_);
      rateusPopup_->setScale(0);
    }
    return;
  }

  // The next screen was made with the choices as they stood; it reads them again while
  // this one fades out, so they must not change under it.
  if (isLeaving_) return;
  for (const pairsButtons_struct& b : pairsButtons_)
    if (isClickSprite(*b.button, p) && b.pairsNumber != ctx_.values.currentPairsNumber)
      pairsTap(*b.button, b.pairsNumber);
  for (const themesButtonsSpriteTitles_struct& b : themesButtons_)
    if (isClickSprite(*b.button, p) && b.themeNumber != ctx_.values.currentThemeNumber)
      themeTap(*b.button, b.themeNumber);

  if (isClickSprite(*pairsFrame_, p)) {
    draggedFrame_ = pairsFrame_;
  } else if (isClickSprite(*themeFrame_, p)) {
    draggedFrame_ = themeFrame_;
  } else if (enterPlayButton_->isVisible() && isClickSprite(*enterPlayButton_, p)) {
    // Later visits leave the big play button hidden at scale 0, and a box of no size still
    // holds its own centre: without the visibility test a tap there would slide the strips
    // away.
    onSiema();
  } else if (isClickSprite(*playButton_, p)) {
    onPlayButton();
  } else if (isClickSprite(*settingsButton_, p)) {
    onSettingsButton();
  }
}

void MainScene::onTouchesMoved(const Touches& touches) {
  if (touches.empty() || rateusShown() || !draggedFrame_ || isLeaving_) return;
  const Vec2 p = touches.back().location;
  if (draggedFrame_ == pairsFrame_)
    dragPairsFrame(p);
  else
    dragThemeFrame(p);
}

void MainScene::onTouchesEnded(const Touches&) {
  if (holdTarget_ != 0) holdForTwoSecondsStuffStop();
  if (rateusShown()) return;
  snapDraggedFrame();
  draggedFrame_ = nullptr;
}

void MainScene::onKeyReleased(Key) {}

bool MainScene::framesGlide() const {
  return pairsFrame_->numberOfRunningActions() > 0 || themeFrame_->numberOfRunningActions() > 0;
}

void MainScene::rememberPositions() {
  ProcessValues& v = ctx_.values;
  v.themeFrameLastPos.y = themeFrame_->position().y;
  v.pairsFrameLastPos.y = pairsFrame_->position().y;
  v.pairsInnerBarLastPos.y = pairsInnerBar_->position().y;
  v.themeInnerBarLastPos.y = themeInnerBar_->position().y;
  v.positionsSetted = true;
}

void MainScene::onPlayButton() {
  if (isLeaving_ || framesGlide()) return;
  isLeaving_ = true;
  rememberPositions();
  playMenuClickSound();
  ctx_.director.replaceScene(ctx_.screens.game(), 0.8);
}

void MainScene::onSettingsButton() {
  // The next menu must show the frames over the choice it keeps, so the places are kept
  // as for a game, and only once the frames have settled.
  if (isLeaving_ || pairsBar_->numberOfRunningActions() > 0 || framesGlide()) return;
  isLeaving_ = true;
  rememberPositions();
  playMenuClickSound();
  ctx_.director.replaceScene(ctx_.screens.settings(), 0.8);
}

void MainScene::playMainMusic() {
  if (!ctx_.services.audio.isMusicPlaying()) ctx_.services.audio.playMusic(kMenuMusic, true);
}

void MainScene::playMenuClickSound() { ctx_.services.audio.playEffect(kClickSound); }

void MainScene::buttonClickAction(Sprite& button) { popButton(button, ctx_.services.audio); }

bool MainScene::isClickSprite(const Sprite& sprite, Vec2 point) const { return sprite.containsWorldPoint(point); }

void MainScene::setToucheOff(float delay) {
  lockInputFor(*this, ctx_.director, delay, [this](float dt) { setToucheOn(dt); });
}

void MainScene::setToucheOn(float) { ctx_.director.setInputEnabled(true); }

void MainScene::touchTargets(TouchTargets& out) const {
  if (rateusShown()) {
    out.push_back(targetAt("rate", *rateusButton_));
    out.push_back(targetAt("close", *rateusCloseButton_));
    return;
  }
  const bool open = !isLeaving_;
  if (enterPlayButton_->isVisible()) out.push_back(targetAt("start", *enterPlayButton_, open));
  for (const pairsButtons_struct& b : pairsButtons_)
    out.push_back(targetAt("pairs " + std::to_string(b.pairsNumber), *b.button, open));
  for (const themesButtonsSpriteTitles_struct& b : themesButtons_)
    out.push_back(targetAt("theme " + std::to_string(b.themeNumber), *b.button, open));
  out.push_back(targetAt("play", *playButton_, open));
  out.push_back(targetAt("settings", *settingsButton_, open));
}

void MainScene::writeState(JsonWriter& w) const {
  w.beginObject()
      .field("currentPairsNumber", ctx_.values.currentPairsNumber)
      .field("currentThemeNumber", ctx_.values.currentThemeNumber)
      .field("pairsFrameY", sceneY(*pairsFrame_))
      .field("themeFrameY", sceneY(*themeFrame_))
      .field("pairsInnerBarY", sceneY(*pairsInnerBar_))
      .field("themeInnerBarY", sceneY(*themeInnerBar_))
      .field("isLeaving", isLeaving_)
      .field("rateusShown", rateusShown())
      .field("introRunning", introRunning_)
      .endObject();
}

}  // namespace zuka
