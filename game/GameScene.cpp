/*
 * Runs one board from its deal to the change of scene. init resets the counters, makes the back
 * button, fills the hooks for pairs and for the end check, then has createPuzzles build the layer
 * and labels before the cards are dealt. A touch is tried on the back button first, then passes
 * the board's touch gap to reach the gift star or the cards. Finding the last pair starts the
 * rewards, which end in enterNewLevelTheme, while the back button and back key use goToLevel. Both
 * exits share leaving_, so the first one wins.
 */
#include "game/GameScene.h"

#include <cstdio>

#include "bridge/HelperClass.h"
#include "cards/Theme.h"
#include "globals/Language.h"
#include "globals/ScreenTools.h"
#include "platform/core/Action.h"
#include "platform/core/Json.h"

namespace zuka {

namespace {
constexpr const char* kFont = "alamakota.ttf";
}  // namespace

// boardView_ has to be declared after board_, since its constructor already writes into the
// board's hooks.
GameScene::GameScene(SceneContext& ctx)
    : Layer(ctx.director.visibleSize()),
      ctx_(ctx),
      board_(ctx.values, ctx.services.random, themeFor(ctx.values.currentThemeNumber)),
      boardView_(board_, ctx.values, ctx.services.assets, ctx.services.audio) {}

// sx and sy scale from a 640 x 1136 design, turned to 1136 x 640 unless the screen is taller than
// wide. A 768 x 1024 screen gives sx = 768 / 640 = 1.2 and sy = 1024 / 1136, about 0.9. vx and vy
// are the view resolution over the screen size, and d is a shift taken off the height of the back
// button and HUD labels.
GameScene::Factors GameScene::factors() const {
  const LayoutValues& l = ctx_.values.layout;
  const Size screen = l.screenSize;
  const bool portrait = screen.width < screen.height;
  return {portrait ? screen.width / 640 : screen.width / 1136, portrait ? screen.height / 1136 : screen.height / 640,
          l.ViewResolutionSize.width / screen.width, l.ViewResolutionSize.height / screen.height,
          l.LongdeviceScaleYDiff};
}

bool GameScene::init() {
  enableTouches();
  enableKeys();
  ctx_.director.setInputEnabled(true);  // the screen before may have left it off

  sendEvent("StartPlaying", "start playing game with card numbers : %d and theme : %s");

  board_.cardScale = 1.0f;
  board_.showedCards = 0;
  board_.lastTouchTime = ctx_.services.clock.nowMilliseconds();
  board_.cardBackName = "tyl_karty1.png";
  board_.cardsTab.clear();
  board_.pairsFound = 0;
  board_.cellNumber = 0;
  isLevelFinished_ = false;
  board_.isTimerStarted = false;
  isGiftStarActive_ = false;
  board_.timeSeconds = board_.movesNumber = board_.colsNumber = board_.rowsNumber = 0;
  bigStarColours_.clear();
  giftStarRestPosition_ = {0, 0};

  const Factors f = factors();
  // The button hangs on the scene itself, at z 10, so it stays above the game layer and the HUD
  // labels at z 1.
  backButton_ = addChild(std::make_unique<Sprite>(ctx_.services.assets.texture("btn_back.png")), 10);
  backButton_->setScale(f.sx, f.sy);
  backButton_->setPosition(f.vx * 55, f.vy * 1081 - f.d);

  // The view's constructor has filled the hooks for turns, labels and sound; these two bring in
  // the rewards and the end of the board.
  board_.hooks.newPair = [this](int cardNumber) { newPair(cardNumber); };
  board_.hooks.checkNewThemeLevel = [this] { checkNewThemeLevel(); };
  createPuzzles();
  return true;
}

void GameScene::createPuzzles() {
  const LayoutValues& l = ctx_.values.layout;
  const Factors f = factors();
  Assets& assets = ctx_.services.assets;

  gameLayer_ = addChild(std::make_unique<Layer>(contentSize()), 1);
  gameLayer_->setPosition(l.GameLayerPositionX, l.GameLayerPositionY);

  auto* gradient = gameLayer_->addChild(std::make_unique<GradientLayer>(
      Color4B{187, 225, 227, 255}, Color4B{187, 255, 227, 255}, Vec2{0, -1}, ctx_.director.visibleSize()));
  gradient->setIgnoreAnchorForPosition(false);
  gradient->setAnchorPoint({0.5f, 0.5f});
  gradient->setPosition(f.sx * 320, f.sy * 568);

  auto* background = gameLayer_->addChild(std::make_unique<Sprite>(assets.texture("tlo_menu_b_krecone.png")));
  background->setScale(f.sx, f.sy);
  // Wider or taller screens than the picture see it go on, mirrored, to their edges.
  background->setMirroredToCover(true);
  background->setPosition(f.sx * 320, f.sy * 568);

  // The text is laid out at size 32 and then scaled by sx and sy, so its shape follows the
  // screen's proportions.
  auto makeHudLabel = [&](const std::string& text, Vec2 anchor, Vec2 at) {
    Label* label = addChild(std::make_unique<Label>(assets, kFont, 32, text), 1);
    label->setAlignment(TextAlign::Left);
    label->setScale(f.sx, f.sy);
    label->setColor({0, 0, 0});
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
  };
  const Language& language = languageFor(ctx_.values.language);
  // The moves label is anchored at its right edge and the time label at its left, so longer
  // numbers grow leftwards in the first and rightwards in the second.
  movesLabel_ = makeHudLabel(hudText(language.movesFormat, 0), {1, 1}, {f.vx * 627.2f, f.vy * 1113.28f - f.d});
  timeLabel_ = makeHudLabel(hudText(language.timeFormat, 0), {0, 1}, {f.vx * 128, f.vy * 1113.28f - f.d});
  boardView_.movesLabel = movesLabel_;
  boardView_.timeLabel = timeLabel_;

  // The name label scales with the screen by orientation, like the rewards.
  const Size screen = l.screenSize;
  const Size reference = screen.width < screen.height ? Size{640, 1136} : Size{1136, 640};
  const float kx = screen.width / reference.width, ky = screen.height / reference.height;
  nameLabel_ = gameLayer_->addChild(std::make_unique<Label>(assets, kFont, 52, "Sample Text"));
  nameLabel_->setColor({0, 0, 0});
  nameLabel_->setScale(kx, ky);
  nameLabel_->setPosition(kx * 320, ky * 147.68f);

  // The reset must come before the deal: it empties cardsTab and zeroes the row and column counts,
  // which placeCard needs once the cards are dealt.
  initLevelLogic();
  boardView_.putCards(*gameLayer_);
  // The placeholder text stays hidden until showProperLabel sets a name and fades it in.
  nameLabel_->setOpacity(0);
}

void GameScene::initLevelLogic() {
  board_.cardsTab.clear();
  initBigStarColours();
  board_.showedCards = board_.pairsFound = board_.cellNumber = 0;
  board_.timeSeconds = board_.movesNumber = board_.colsNumber = board_.rowsNumber = 0;
  isLevelFinished_ = false;
  board_.isTimerStarted = false;
  isGiftStarActive_ = false;
  board_.lastPairMatched = false;
  board_.lastTouchTime = ctx_.services.clock.nowMilliseconds();
  giftStarRestPosition_ = {0, 0};
  board_.cardScale = 1.0f;
}

void GameScene::onTouchesBegan(const Touches& touches) {
  // Of several touches that begin together only the last one counts. The list must not be empty.
  const Vec2 p = touches.back().location;
  if (backButton_->containsWorldPoint(p) && backButton_->numberOfRunningActions() == 0) {
    // Once leaving, a lock taken now could outlast this scene, whose scheduler alone
    // would switch input on again: the menu would then never see a touch.
    if (leaving_) return;
    lockInput(0.6);
    buttonClickAction(*backButton_);
    // goToLevel does nothing unless the target is -1, so it is set first.
    targetLevel_ = -1;
    goToLevel(0);
    return;
  }
  cardTouched(p);
}

void GameScene::cardTouched(Vec2 point) {
  // The gap is measured on the services' clock in milliseconds, while the card turns run on the
  // scene's time. The check comes before the star's, so touches on the star are spaced in the same
  // way.
  if (!board_.acceptTouch(ctx_.services.clock.nowMilliseconds())) return;
  // While the star is active the touch ends here, and no card can be turned, even by a touch that
  // misses the star.
  if (isGiftStarActive_ && giftStar_) return giftStarTouched(point);
  boardView_.turnCardsAt(point);
}

void GameScene::onKeyReleased(Key key) {
  if (key != Key::Back) return;
  targetLevel_ = -1;
  goToLevel(0);
}

void GameScene::lockInput(double seconds) {
  lockInputFor(*this, ctx_.director, seconds, [this](float dt) { setToucheOn(dt); });
}

void GameScene::setToucheOn(float) { ctx_.director.setInputEnabled(true); }

void GameScene::buttonClickAction(Sprite& button) { popButton(button, ctx_.services.audio); }

// The description is a printf format that must take an int and then a string, in that order: the
// pair count and the theme's name. Text beyond 159 characters is cut off.
void GameScene::sendEvent(const char* event, const char* description) {
  char text[160];
  std::snprintf(text, sizeof text, description, ctx_.values.currentPairsNumber, board_.theme().name);
  HelperClass::getInstance().addAnalyticsData1(event, "GameScene", text);
}

void GameScene::checkNewThemeLevel() {
  // The check runs once for each pair, so it can come late. If the sixth of six pairs is counted
  // before the fifth pair's check runs, that check already finishes the board, and the flag stops
  // the sixth pair's check from starting the rewards again.
  if (isLevelFinished_ || board_.pairsFound != ctx_.values.currentPairsNumber) return;
  isLevelFinished_ = true;
  board_.stopTimer();
  // The moves label only carries the timed steps.
  movesLabel_->runAction(act::sequence(act::delay(1.2), act::call([this] {
                                         playFanfareSound();
                                         addGiftStar();
                                       })));
}

void GameScene::enterNewLevelTheme() {
  // The star's flight can end after the player has already chosen to leave; the board then counts
  // as stopped and no success event is sent.
  if (leaving_) return;
  leaving_ = true;
  sendEvent("SuccessLevel", "successfully pass game with card numbers : %d and theme : %s");
  ctx_.director.replaceScene(ctx_.screens.game(), 0.8);
}

void GameScene::goToLevel(float) {
  if (targetLevel_ != -1 || leaving_) return;
  leaving_ = true;
  sendEvent("StopPlaying", "stop playing game with card numbers : %d and theme : %s");
  lockInput(0.6);
  ctx_.director.replaceScene(ctx_.screens.mainMenu(), 0.8);
}

void GameScene::touchTargets(TouchTargets& out) const {
  for (std::size_t i = 0; i < board_.cardsTab.size(); ++i) {
    const cardTab_struct& c = board_.cardsTab[i];
    // A card that has not been laid out yet has no sprite to measure.
    if (!c.cardBack) continue;
    TouchTarget t = targetAt("card " + std::to_string(i), *c.cardBack, c.showed == 0 && !isGiftStarActive_);
    // The whole card, whichever side is up and however far it has turned.
    const Size whole = c.cardBack->contentSize();
    const Vec2 at = c.cardBack->position();
    // Half the full size comes from the content size and cardScale, not from the sprite's present
    // scale, which a turn narrows to 0. A picture 200 wide at scale 0.5 gives 50 to each side of
    // the centre.
    const Vec2 half{0.5f * whole.width * board_.cardScale, 0.5f * whole.height * board_.cardScale};
    const Vec2 low = gameLayer_->convertToWorldSpace(at - half), high = gameLayer_->convertToWorldSpace(at + half);
    t.box = {low.x, low.y, high.x - low.x, high.y - low.y};
    if (c.showed == 1) t.shows = c.imageName;
    out.push_back(t);
  }
  // This matches the test in giftStarTouched. Comparing positions exactly works because the star's
  // growing and rocking change only its scale and rotation; once the flight moves it, it is no
  // longer listed.
  if (giftStar_ && isGiftStarActive_ && giftStarRestPosition_ != Vec2{} &&
      giftStar_->position() == giftStarRestPosition_) {
    out.push_back(targetAt("star", *giftStar_));
    out.back().pulls = true;  // the one thing left to touch
  }
  out.push_back(targetAt("back", *backButton_, !leaving_));
}

void GameScene::writeState(JsonWriter& w) const {
  w.beginObject();
  w.key("cards").beginArray();
  for (const cardTab_struct& c : board_.cardsTab) {
    // The middle of the content is converted to world coordinates, so x and y are the point to
    // touch. A card without a sprite reports 0, 0.
    const Vec2 at = c.cardBack ? c.cardBack->convertToWorldSpace(
                                     {c.cardBack->contentSize().width * 0.5f, c.cardBack->contentSize().height * 0.5f})
                               : Vec2{};
    w.beginObject()
        .field("imageName", c.imageName)
        .field("cardNumber", c.cardNumber)
        .field("showed", c.showed)
        .field("x", at.x)
        .field("y", at.y)
        .endObject();
  }
  w.endArray();
  w.field("showedCards", board_.showedCards)
      .field("pairsFound", board_.pairsFound)
      .field("movesNumber", board_.movesNumber)
      .field("timeSeconds", board_.timeSeconds)
      .field("movesLabel", movesLabel_->text())
      .field("timeLabel", timeLabel_->text())
      .field("nameLabel", nameLabel_->text())
      .field("nameLabelOpacity", int{nameLabel_->opacity()});
  w.key("giftStar").beginObject().field("exists", giftStar_ != nullptr).field("active", isGiftStarActive_);
  w.field("position", giftStar_ ? giftStar_->position() : Vec2{}).field("restPosition", giftStarRestPosition_);
  w.endObject();
  w.field("isLevelFinished", isLevelFinished_).field("isTimerStarted", board_.isTimerStarted).endObject();
}

}  // namespace zuka
