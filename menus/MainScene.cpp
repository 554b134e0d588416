/*
 * Builds the main menu and routes its touches, keys and focus. init leaves the scene to
 * createArea, which makes the two strips first, then the title and its entry step, then the
 * strips' buttons, and last puts back the places an earlier menu kept. A touch goes to the popup
 * while that is shown; otherwise it reaches both strips and then a chain where the first hit wins,
 * and draggedFrame_ carries a caught frame until the touch ends. Play and settings both set
 * isLeaving_, store the places in the shared ProcessValues and replace the scene, so the next menu
 * opens as this one was left.
 */
#include "menus/MainScene.h"

#include "cards/Theme.h"
#include "globals/AudioLevels.h"
#include "globals/ScreenTools.h"
#include "platform/core/Action.h"
#include "platform/core/Json.h"

namespace zuka {

namespace {
constexpr const char* kMenuBackground = "tlo_menu_b_krecone.png";
constexpr const char* kClickSound = "common_menu_click.mp3";
constexpr const char* kMenuMusic = "blues_tovimek2long.mp3";

// The pairs strip scrolls within bounds and shares a tap 30 / 70 and a snap 1 / 3
// against 2 / 3 between frame and strip, and its strip runs at twice the finger's
// speed; the theme strip shares every move half and half and has no bounds.
constexpr ChoiceStrip::Rule kPairsStrip{0.3f, 0.7f, 3, 2, true};
constexpr ChoiceStrip::Rule kThemeStrip{0.5f, 0.5f, 2, 1, false};
}  // namespace

// Has to be kept in step by hand with the pictures the build methods name. Of the fixed entries
// only kidsPicture depends on the language, so a list made for one language lacks another's title
// word.
std::vector<std::string> MainScene::pictureFiles(const Language& language) {
  // The menu and its intro, the theme strip's buttons as the table names them, the
  // rate-us popup with its gate, the pairs strip's buttons.
  std::vector<std::string> files = {kMenuBackground,      "wybor_poziomu.png", "wybor_swiata.png",
                                    "play.png",           "btn_setting.png",   kidsPicture(language),
                                    "MENU_GWIAZDA.png",   "nic.png",           "MENU_Z.png",
                                    "MENU_U.png",         "MENU_K.png",        "MENU_A.png",
                                    "MENU_TYL_KARTY.png", "star.png",          "wybor_il_par.png"};
  for (const Theme& theme : themes()) files.push_back(theme.menuPicture);
  for (const char* rateus : {"popup_v1.png", "rateusstar.png", "rateustext.png", "rateus.png", "x_v1.png",
                             "hold for 2 sec.png", "czasomierz_obwodka.png", "czasomierz_wypelnienie.png"})
    files.push_back(rateus);
  // Gives nine names, 2par.png to 18par.png, the same ones addPairsButtons forms from 2 * i.
  for (int pairs = 2; pairs <= 18; pairs += 2) files.push_back(std::to_string(pairs) + "par.png");
  return files;
}

MainScene::MainScene(SceneContext& ctx) : Layer(ctx.director.visibleSize()), ctx_(ctx) {}

Sprite* MainScene::addSprite(Node& parent, const std::string& file, Vec2 at, float scale, int zOrder) {
  return addPicture(parent, ctx_.services.assets, file, at, scale, zOrder);
}

bool MainScene::init() {
  enableTouches();
  enableKeys();
  // Input is switched on the director, not on this layer, so a new menu turns it on whatever state
  // it was left in.
  ctx_.director.setInputEnabled(true);

  // Comes before playMainMusic below, so that the levels are loaded by the time the music starts.
  AudioLevels(ctx_.values, ctx_.services.store, ctx_.services.audio).loadLevels(false);

  const LayoutValues& l = ctx_.values.layout;
  backgroundSprite_ = addSprite(*this, kMenuBackground, l.adapted(320, 568));
  backgroundSprite_->setScale(l.BackgroundScale, l.BackgroundScale);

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
  Assets& assets = ctx_.services.assets;
  const float top = l.ViewResolutionSize.height;

  mainLayer_ = addChild(std::make_unique<Layer>(contentSize()), 1);
  mainLayer_->setPosition(l.GameLayerPositionX, l.GameLayerPositionY);
  gradientLayer_ = mainLayer_->addChild(std::make_unique<GradientLayer>(
      Color4B{187, 225, 227, 255}, Color4B{187, 255, 227, 255}, Vec2{0, -1}, ctx_.director.visibleSize()));
  // A layer that ignores its anchor is placed by its lower left corner; with this and the middle
  // anchor, (320, 568) becomes the gradient's centre, the middle of the 640 x 1136 frame.
  gradientLayer_->setIgnoreAnchorForPosition(false);
  gradientLayer_->setAnchorPoint({0.5f, 0.5f});
  gradientLayer_->setPosition(320, 568);
  rotatingBackground_ = addSprite(*mainLayer_, kMenuBackground, {322, 568});
  // Undoes mainLayer's vertical offset, so that the strips' space is the scene's in y.
  buttonsLayer_ = mainLayer_->addChild(std::make_unique<Layer>(contentSize()), 1);
  buttonsLayer_->setPosition(0, -l.GameLayerPositionY);

  Audio& audio = ctx_.services.audio;
  // The strips need buttonsLayer_, so they are optionals filled here. pairsFrame(),
  // themeInnerBar() and the like dereference them unchecked and must not be called earlier.
  pairsStrip_.emplace(*buttonsLayer_, 121.6f, Color4B{254, 254, 255, 255}, kPairsStrip, v.currentPairsNumber, audio,
                      top);
  themeStrip_.emplace(*buttonsLayer_, 339.2f, Color4B{254, 255, 255, 255}, kThemeStrip, v.currentThemeNumber, audio,
                      top);
  pairsStrip_->addFrame(assets, "wybor_poziomu.png");
  themeStrip_->addFrame(assets, "wybor_swiata.png");
  playButton_ = addSprite(*buttonsLayer_, "play.png", {544, 511.2f + 3 * l.LongdeviceScaleYDiff}, 0.8f);
  // With mainLayer's own offset this keeps the button 55 from the visible area's right.
  settingsButton_ =
      addSprite(*buttonsLayer_, "btn_setting.png", {l.GameLayerPositionX + 585, 1081 + 3 * l.LongdeviceScaleYDiff});

  createTitle();
  // Needed by showEnterAnimation below, which shifts the strips right by this much on the first
  // visit; the slide later moves them back by the same amount. For a width of 640 it is 704, a
  // tenth more than the screen.
  outOfScreenDistance_ = 1.1f * l.ViewResolutionSize.width;
  menuStar_->setVisible(false);
  // On the first visit this records the strips' built places, before addPairsButtons lowers the
  // pairs bar. The x values are the ones that last, since rememberPositions overwrites every y
  // before the places are used.
  showEnterAnimation();

  rotatingBackground_->runAction(act::repeatForever(act::rotateBy(40, 360)));
  addPairsButtons();
  addThemesButtons();
  // Stays after the buttons are added: addPairsButtons moves the pairs bar down from its built
  // place and calls setHighest there. Restoring first would shift the kept place by half a button
  // and take the limit from a scrolled bar.
  if (v.positionsSetted) {
    themeFrame()->setPosition(v.themeFrameLastPos);
    pairsFrame()->setPosition(v.pairsFrameLastPos);
    pairsInnerBar()->setPosition(v.pairsInnerBarLastPos);
    themeInnerBar()->setPosition(v.themeInnerBarLastPos);
  }
  // A two-second loop: up 10 while growing to 0.9, then down 10 while shrinking to 0.8, the scale
  // the button was made with. The two moves cancel out, so the button does not drift.
  playButton_->runAction(
      act::repeatForever(act::sequence(act::easeIn(2, act::spawn(act::scaleTo(1, 0.9f), act::moveBy(1, {0, 10}))),
                                       act::easeIn(2, act::spawn(act::scaleTo(1, 0.8f), act::moveBy(1, {0, -10}))))));
}

void MainScene::addPairsButtons() {
  for (int i = 1; i <= 9; ++i) {
    Sprite* background = addSprite(*pairsInnerBar(), "wybor_il_par.png", {}, 1, 1);
    // Tints the buttons from near white to red: 235 for the first, 75 for the ninth. A thirteenth
    // button would give -5, which wraps to 251 in a byte.
    const auto fade = static_cast<std::uint8_t>(255 - 20 * i);
    background->setColor({255, fade, fade});
    const Size s = background->contentSize();
    addSprite(*background, std::to_string(2 * i) + "par.png", {0.5f * s.width, 0.5f * s.height});
    // Centres lie 1.1 heights apart, leaving a gap of a tenth: 0.5, 1.6, 2.7 heights and so on.
    // Once the bar drops by half a height, the first centre lies where the bar's origin was.
    background->setPosition(0.6f * s.width, 1.1f * s.height * static_cast<float>(i - 1) + 0.5f * s.height);
    pairsButtons_.push_back({background, 2 * i});
    pairsStrip_->addButton(*background, 2 * i);
    if (i == 9) {
      // Brings the 2-pair button's centre under the frame.
      Node& bar = *pairsInnerBar();
      bar.setPosition(bar.position().x, bar.position().y - 0.5f * s.height);
      pairsStrip_->setHighest();
    }
  }
}

// Here the first button's centre is at height 0 of the bar, so the bar needs no lowering as the
// pairs bar does. The entries are made first with an empty button and filled in as the sprites are
// built.
void MainScene::addThemesButtons() {
  themesButtons_.clear();
  for (const Theme& theme : themes()) themesButtons_.push_back({theme.menuPicture, theme.number, nullptr});
  for (unsigned k = 0; k < themesButtons_.size(); ++k) {
    Sprite* button = addSprite(*themeInnerBar(), themesButtons_[k].title, {}, 1, 1);
    const Size s = button->contentSize();
    button->setPosition(0.6f * s.width, 1.1f * s.height * static_cast<float>(k));
    themesButtons_[k].button = button;
    themeStrip_->addButton(*button, themesButtons_[k].themeNumber);
  }
}

void MainScene::onTouchesBegan(const Touches& touches) {
  if (touches.empty()) return;
  const Vec2 p = touches.back().location;
  // Set before the popup branch, because rateusTouched may start the gate that watches this
  // finger.
  holdFinger_ = GateFinger::of(ctx_.director, touches.back());

  if (rateusShown()) return rateusTouched(p);

  // The next screen was made with the choices as they stood; it reads them again while
  // this one fades out, so they must not change under it.
  if (isLeaving_) return;
  // Both strips see the touch whether or not the chain below also finds a hit; the chain itself
  // acts on one target at most.
  pairsStrip_->touchBegan(p);
  themeStrip_->touchBegan(p);

  if (isClickSprite(*pairsFrame(), p)) {
    // Points into the optional's own storage, so it stays valid as long as the strip is not
    // emplaced again or reset.
    draggedFrame_ = &*pairsStrip_;
  } else if (isClickSprite(*themeFrame(), p)) {
    draggedFrame_ = &*themeStrip_;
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
  draggedFrame_->dragTo(touches.back().location);
}

void MainScene::onTouchesEnded(const Touches&) {
  // Goes before the popup test: the gate runs while the popup is shown, and the early return would
  // leave it running after the finger lifts.
  if (holdTarget_ != 0) holdForTwoSecondsStuffStop();
  if (rateusShown()) return;
  if (draggedFrame_) draggedFrame_->snap();
  draggedFrame_ = nullptr;
}

void MainScene::onKeyReleased(Key key) {
  // While the close button is still running an action, a further Back is ignored, just as a second
  // press on the button would be.
  if (key == Key::Back && rateusShown() && rateusCloseButton_->numberOfRunningActions() == 0) closeRateusPopup();
}

bool MainScene::framesGlide() const { return pairsStrip_->glides() || themeStrip_->glides(); }

// Keeps y alone; x stays as the first menu of the process recorded it. The values are in each
// node's parent space, the one createArea's setPosition calls expect, not the scene heights that
// writeState reports.
void MainScene::rememberPositions() {
  ProcessValues& v = ctx_.values;
  v.themeFrameLastPos.y = themeFrame()->position().y;
  v.pairsFrameLastPos.y = pairsFrame()->position().y;
  v.pairsInnerBarLastPos.y = pairsInnerBar()->position().y;
  v.themeInnerBarLastPos.y = themeInnerBar()->position().y;
  v.positionsSetted = true;
}

void MainScene::onPlayButton() {
  if (isLeaving_ || framesGlide()) return;
  // Set before the scene is replaced, so that a second tap during the 0.8 s change cannot start
  // another one.
  isLeaving_ = true;
  rememberPositions();
  playMenuClickSound();
  ctx_.director.replaceScene(ctx_.screens.game(), 0.8);
}

void MainScene::onSettingsButton() {
  // The next menu must show the frames over the choice it keeps, so the places are kept
  // as for a game, and only once the frames have settled.
  if (isLeaving_ || pairsStrip_->bar().numberOfRunningActions() > 0 || framesGlide()) return;
  isLeaving_ = true;
  rememberPositions();
  playMenuClickSound();
  ctx_.director.replaceScene(ctx_.screens.settings(), 0.8);
}

void MainScene::playMainMusic() {
  // Leaves whatever is playing alone, so coming back from another screen does not start the menu
  // track over.
  if (!ctx_.services.audio.isMusicPlaying()) ctx_.services.audio.playMusic(kMenuMusic, true);
}

void MainScene::playMenuClickSound() { ctx_.services.audio.playEffect(kClickSound); }

void MainScene::buttonClickAction(Sprite& button) { popButton(button, ctx_.services.audio); }

bool MainScene::isClickSprite(const Sprite& sprite, Vec2 point) const { return sprite.containsWorldPoint(point); }

void MainScene::setToucheOff(float delay) {
  lockInputFor(*this, ctx_.director, delay, [this](float dt) { setToucheOn(dt); });
}

void MainScene::setToucheOn(float) { ctx_.director.setInputEnabled(true); }

// Before the strips begin to slide, buttonsLayer_ has no action, so the menu counts as settled
// while the title cards are still turning.
bool MainScene::isSettled() const { return !framesGlide() && buttonsLayer_->numberOfRunningActions() == 0; }

void MainScene::touchTargets(TouchTargets& out) const {
  if (rateusShown()) {
    out.push_back(targetAt("rate", *rateusButton_));
    out.push_back(targetAt("close", *rateusCloseButton_));
    out.back().pulls = true;  // the way out, not the way to the store
    return;
  }
  const bool open = !isLeaving_;
  // Still listed while the big button slides away, since introRunning_ drops when the strips
  // arrive; onSiema ignores a press in that time.
  if (introRunning_) out.push_back(targetAt("start", *enterPlayButton_, open));
  for (const pairsButtons_struct& b : pairsButtons_)
    out.push_back(targetAt("pairs " + std::to_string(b.pairsNumber), *b.button, open));
  for (const themesButtonsSpriteTitles_struct& b : themesButtons_)
    out.push_back(targetAt("theme " + std::to_string(b.themeNumber), *b.button, open));
  out.push_back(targetAt("play", *playButton_, open));
  // Flags the entry just pushed, so it must stay directly after play's push_back.
  out.back().start = true;
  out.push_back(targetAt("settings", *settingsButton_, open));
}

// Matches by node, so a focus on play, settings or a popup button finds no strip button and
// scrolls nothing.
void MainScene::focusArrived(const TouchTarget& target) {
  for (ChoiceStrip* strip : {&*pairsStrip_, &*themeStrip_})
    for (const ChoiceStrip::Button& b : strip->buttons())
      if (b.button == target.node) strip->show(*b.button);
}

void MainScene::writeState(JsonWriter& w) const {
  w.beginObject()
      .field("currentPairsNumber", ctx_.values.currentPairsNumber)
      .field("currentThemeNumber", ctx_.values.currentThemeNumber)
      .field("pairsFrameY", sceneY(*pairsFrame()))
      .field("themeFrameY", sceneY(*themeFrame()))
      .field("pairsInnerBarY", sceneY(*pairsInnerBar()))
      .field("themeInnerBarY", sceneY(*themeInnerBar()))
      .field("isLeaving", isLeaving_)
      .field("rateusShown", rateusShown())
      .field("introRunning", introRunning_)
      .endObject();
}

}  // namespace zuka
